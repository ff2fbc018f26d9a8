#pragma once

#include "strings/HoopShape.h"

#include <loftmesh/Splines.h>

namespace APQUENVARA {

/// An outline drawn by hand: a smooth curve through the brush's samples, which can be filtered and closed.
class Painted final : public HoopShape {
public:
    static constexpr const char* name = "Painted";
    Painted();

    /// Shares the array; whoever adds to it marks the spline dirty.
    void setPoints(osg::ref_ptr<osg::Vec3Array> points) { sampled->setVertexArray(std::move(points)); }

    std::string getName() const override { return name; }
    void createMenu(korvexUtils::Menu& menu) const override;
    bool itemClicked(std::string_view id) override;
    bool sliderChanged(std::string_view id, float value) override;
    void load(const korvex::DOMNode* hoopElement) override;
    void save(korvex::DOMNode* hoopElement) const override;
    osg::ref_ptr<HoopShape> clone() const override;

private:
    osg::ref_ptr<loftmesh::SampledSpline> sampled;
};

} // namespace APQUENVARA
