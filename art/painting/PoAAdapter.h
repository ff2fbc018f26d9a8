#pragma once

#include <korvex/ReaderWriter.h>
#include <korvexUtils/Menu.h>

#include <algorithm>
#include <functional>

namespace APQUENVARA {

/// One of a brush's choices: a generator of the swept surface, with its name, its caption, and its settings in menus
/// and files. The generator is the same for life, so a surface that holds it follows every change of a setting.
template <class Generator>
class PoAAdapter : public osg::Referenced {
public:
    /// `name` is both the menu item's id and the value in files, and is unique among the adapters of all kinds.
    PoAAdapter(const char* name, const char* caption, osg::ref_ptr<Generator> generator)
        : name(name), caption(caption), generator(std::move(generator)) {}

    const char* getName() const { return name; }
    const char* getCaption() const { return caption; }
    osg::ref_ptr<Generator> getGenerator() const { return generator; }

    virtual void createMenu(korvexUtils::Menu& /*menu*/) const {}
    /// Whether the slider is one of this adapter's.
    virtual bool sliderChanged(std::string_view /*id*/, float /*value*/) { return false; }
    /// The settings, as children of `node`.
    virtual void load(const korvex::DOMNode* /*node*/) {}
    virtual void save(korvex::DOMNode* /*node*/) const {}
    /// Takes over the settings of an adapter of the same name.
    virtual void copySettings(const PoAAdapter& /*twin*/) {}

private:
    const char* name;
    const char* caption;
    osg::ref_ptr<Generator> generator;
};

/// A value of a generator that the user can edit and that is saved.
template <class Value>
struct AdapterSetting {
    template <class Generator, class Getter, class Setter>
    AdapterSetting(const char* id, const char* caption, const char* key, osg::ref_ptr<Generator> generator,
                   Getter getter, Setter setter)
        : id(id), caption(caption), key(key), get(std::bind_front(getter, generator.get())),
          set(std::bind_front(setter, generator.get())) {}

    const char* id; ///< In the menu.
    const char* caption;
    const char* key; ///< In the file.
    std::function<Value()> get;
    std::function<void(Value)> set;
};

/// An adapter whose settings are a list of values of one type.
template <class Generator, class Value>
class AdapterWithSettings : public PoAAdapter<Generator> {
public:
    using Settings = std::vector<AdapterSetting<Value>>;

    AdapterWithSettings(const char* name, const char* caption, osg::ref_ptr<Generator> generator, Settings settings)
        : PoAAdapter<Generator>(name, caption, std::move(generator)), settings(std::move(settings)) {}

    void load(const korvex::DOMNode* node) override {
        for (const auto& setting : settings)
            setting.set(korvex::ReaderWriter::findValue<Value>(node, setting.key).value_or(valueOfMissingKey()));
    }

    void save(korvex::DOMNode* node) const override {
        for (const auto& setting : settings)
            korvex::ReaderWriter::appendElementAndStringValue(node, setting.key, korvex::toText(setting.get()));
    }

    void copySettings(const PoAAdapter<Generator>& twin) override {
        const Settings& theirs = static_cast<const AdapterWithSettings&>(twin).settings;
        for (std::size_t i = 0; i < settings.size(); ++i)
            settings[i].set(theirs[i].get());
    }

protected:
    virtual Value valueOfMissingKey() const = 0;

    const Settings settings;
};

} // namespace APQUENVARA
