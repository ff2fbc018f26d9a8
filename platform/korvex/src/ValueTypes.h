#pragma once

/// Applies `DO` to each type that has a text form, to instantiate a template for all of them.
#define KORVEX_FOR_VALUE_TYPES(DO)                                                                                     \
    DO(bool)                                                                                                           \
    DO(int)                                                                                                            \
    DO(unsigned long)                                                                                                  \
    DO(float)                                                                                                          \
    DO(double)                                                                                                         \
    DO(std::string)                                                                                                    \
    DO(osg::Vec2f)                                                                                                     \
    DO(osg::Vec3f)                                                                                                     \
    DO(osg::Vec3d)                                                                                                     \
    DO(osg::Vec4f)                                                                                                     \
    DO(osg::Quat)
