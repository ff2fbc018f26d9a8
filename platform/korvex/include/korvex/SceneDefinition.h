#pragma once

#include <korvex/World.h>

namespace korvex {

/// Sets the world up from a scene definition: a `Scene` element that holds, in any order,
///
///     <Include File="other.xml"/>               the entries of another definition, found from this one's folder
///     <View>                                    Position, FieldOfView, Background, Title; each may be left out
///     <Object ID="7" Model="data/a.osg">        Position, Rotation, Scale, <Attribute Name="N" Value="0"/>, Ability
///     <Ability Plugin="P" Name="N">             Parameters
///     <Device Type="T" Port="5001">             Parameters; the plug-in is "base" unless Plugin says otherwise
///     <Alias Name="art" For="EO|7#Ab|P::N"/>    lets addresses read "art#Pin"
///     <Connect From="A#Pin" To="B#Pin"/>        may have Priority, When (a value's text) and Send ("int 3"; with When
///                                               it is "bool true" unless given)
///     <Button From="A#Pin" When="X" To="B#Pin"/>  sends true for "X" and false for "X.rel"; may have Priority
///
/// Connections are made first, then the objects, the devices and the abilities, each in document order. Models are
/// found from the working directory. Throws std::runtime_error with one line that names the file and what is wrong.
void loadSceneDefinition(World& world, const std::filesystem::path& path);

} // namespace korvex
