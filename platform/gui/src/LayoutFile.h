#pragma once

#include "Layout.h"

#include <filesystem>
#include <map>

namespace APGUI {

/// The layouts of a folder: each file `*.xml` in it whose `Layout` element has a name. One without is only included.
///
///     <Layout Name="Attractors" Chosen="switchContext@Ctrl_Attractor">   Chosen: an icon to show as chosen
///       <Include File="Shared.xml"/>      all that is in that file; those that include it share its items
///       <Panel Place="Left" Title="Chaotic Attractors">
///         <Row>                           controls side by side, at most three to a line
///           <Icon Name="Tool_Slice" Caption="Slice" Picture="slice" Tool="ToolSlice" Hint="Hold to look inside."/>
///           <Icon Name="play" Caption="Play" Picture="play" Switch="true" RunningPicture="pause"/>
///         </Row>
///         <Heading>Lines</Heading>
///         <Slider Name="length" Caption="Length" Min="0" Max="50" Value="10" Whole="true"/>
///         <Text Name="status">Words, which code may change.</Text>
///         <ColourPicker Name="colour" Colour="0 1 0 1"/>
///       </Panel>
///       <Hint Key="Tab">Next tool</Hint>  for the line at the bottom, which drops the last hints when it is full
///       <DepthGauge/>                     shows how far the hand is in front of the origin or behind it
///     </Layout>
///
/// - Place: `Left` and `Right` are columns; `TopLeft`, `TopRight` and `Bottom` are bars of one row, without a title.
/// - An icon sends its name. Picture is one of the names in Pictures.cpp; it or the caption may be left out. Hint is
///   its tooltip. With Tool, an ability name, it is marked while that tool is current, and its caption and hint show
///   at the bottom of the screen. A Switch changes its state with each click. ExternalDeactivation="true" has its
///   scene object announced on the pin of that name.
/// - A slider sends "name;value". Its range is 0 to 1 unless given, and it starts at its minimum.
/// - A colour picker sends on the pin "Colour".
class Layouts {
public:
    /// A file that cannot be read gets an error line and is left out.
    void load(const std::filesystem::path& folder);

    const Layout* find(const std::string& name) const;
    /// The controls of the layout `first`, then those of the others in the order of their names.
    std::vector<Control*> controls(const std::string& first) const;

private:
    const Layout& read(const std::filesystem::path& path, int depth);

    std::map<std::filesystem::path, Layout> files;
    std::map<std::string, const Layout*> named;
};

} // namespace APGUI
