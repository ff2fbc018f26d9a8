#include <korvexUtils/Menu.h>
#include <korvexUtils/Observer.h>

#include <gtest/gtest.h>

using namespace korvexUtils;

TEST(MenuText, CarriesTheTreeAndAnyBytes) {
    const std::string awkward = " <&\"'> 50%41 ##\t\n\x01 \xC5\xBE \xFF ";
    const osg::ref_ptr<MenuRoot> root = new MenuRoot;
    root->addAttribute("MenuScale", 0.5);
    Menu& submenu = root->addMenu("sub", "");
    submenu.addItem(awkward, awkward + "!", {0.1F, 0.2F, 0.3F, 1});
    root->addSlider("size", "Size", -1, 0.1, 0.03, true, {1, 0, 0, 1});

    const osg::ref_ptr<MenuRoot> read = MenuRoot::fromXMLString(root->toXMLString());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toXMLString(), root->toXMLString());
    const auto& item = dynamic_cast<MenuItem&>(*dynamic_cast<Menu&>(*read->getChildren().at(0)).getChildren().at(0));
    EXPECT_EQ(item.name, awkward);
    EXPECT_EQ(item.caption, awkward + "!");
    const auto& slider = dynamic_cast<MenuSlider&>(*read->getChildren().at(1));
    EXPECT_EQ(std::tuple(slider.minimum, slider.maximum, slider.value, slider.wholeNumbers),
              std::tuple(-1.0, 0.1, 0.03, true));

    for (const char* noMenu : {"", "<MenuRoot>", "<Other/>"})
        EXPECT_FALSE(MenuRoot::fromXMLString(noMenu)) << noMenu;
}

TEST(Observers, EitherSideMayGoFirst) {
    struct Source : Observable {};
    struct Counter : Observer {
        void notify(Observable*, void* data) override { ++*static_cast<int*>(data); }
    };
    int count = 0;
    Counter lasting;
    Source source;
    {
        Counter passing;
        Source brief;
        brief.addObserver(&lasting);
        for (Counter* counter : {&lasting, &passing, &passing})
            source.addObserver(counter);
        source.notifyObservers(&count);
    }
    source.notifyObservers(&count);
    EXPECT_EQ(count, 3);
}
