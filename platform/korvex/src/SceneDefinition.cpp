/*
 * Builds a world from an XML scene definition in two steps. It first reads the file and, depth
 * first, the files it includes, and lists their elements as entries without touching the world. It
 * then sorts the entries by stage and runs the build method of each, so that an element can refer
 * to one that stands further down or in another file. Each entry keeps the path of its file, which
 * goes in front of the message of a runtime error.
 */
#include <korvex/ReaderWriter.h>
#include <korvex/SceneDefinition.h>

#include <algorithm>
#include <array>

namespace korvex {

namespace {

using namespace ReaderWriter;

// The file given to build has depth 0 and one at depth 8 may not include another, so at most nine
// files nest. This is also what ends a cycle of includes.
constexpr int maxIncludeDepth = 8;
constexpr double minFieldOfView = 1.0;
constexpr double maxFieldOfView = 170.0;

// Tells a missing attribute from a malformed one: the first gives nullopt, so that the caller can
// pick a default, the second throws. A Priority of "high" is thus an error and not 0.
template <class Value>
std::optional<Value> optionalAttribute(const DOMNode* element, const std::string& name) {
    const std::optional<std::string> text = getAttribute(element, name);
    const std::optional<Value> value = text ? fromText<Value>(*text) : std::nullopt;
    if (text && !value)
        throw std::runtime_error(getNodeName(element) + " cannot have the " + name + " \"" + *text + '"');
    return value;
}

template <class Value = std::string>
Value requiredAttribute(const DOMNode* element, const std::string& name) {
    if (const auto value = optionalAttribute<Value>(element, name))
        return *value;
    throw std::runtime_error(getNodeName(element) + " lacks the attribute " + name);
}

class SceneBuilder {
public:
    explicit SceneBuilder(World& target) : world(target) {}

    void build(const std::filesystem::path& path) {
        read(path, 0);
        // Stable, so that entries of one stage keep the order of reading, those of an included
        // file at the place of its Include. Up to here an error leaves the world as it was.
        std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.kind->stage; });
        for (const Entry& entry : entries)
            inFile(entry.file, [&] { (this->*entry.kind->build)(entry.element); });
    }

private:
    // The order of the enumerators is the order of building. Names must precede Connections, which
    // look up aliases, and Objects must precede Abilities, which look up their owners.
    enum class Stage { Names, Connections, Objects, Devices, Abilities };
    struct Kind {
        std::string_view name;
        Stage stage;
        void (SceneBuilder::*build)(const DOMNode*);
    };
    struct Entry {
        const Kind* kind;
        const DOMNode* element;
        std::filesystem::path file;
    };

    // Rethrows as a plain runtime_error, whatever the derived type was. Calls nest as includes do:
    // an error in b.xml, included by a.xml, names both files while reading, but only b.xml while
    // building.
    static void inFile(const std::filesystem::path& file, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }

    void read(const std::filesystem::path& path, int depth) {
        // parseFile names the path in its own errors, so it stays outside inFile. The recursion
        // may make the list move its documents, but a move hands on only the pointer, so the nodes
        // stay where they are.
        const DOMNode* root = documents.emplace_back(XmlDocument::parseFile(path)).root();
        inFile(path, [&] {
            if (getNodeName(root) != "Scene")
                throw std::runtime_error("the root element is " + getNodeName(root) + ", not Scene");
            for (const DOMNode* element : childElements(root)) {
                if (getNodeName(element) != "Include")
                    addEntry(element, path);
                else if (depth < maxIncludeDepth)
                    read(path.parent_path() / requiredAttribute(element, "File"), depth + 1);
                else
                    throw std::runtime_error("the definitions include one another without end");
            }
        });
    }

    void addEntry(const DOMNode* element, const std::filesystem::path& file) {
        // Static, because the entries keep pointers into this table after the call returns.
        static constexpr std::array<Kind, 7> kinds{{
            {"Alias", Stage::Names, &SceneBuilder::addAlias},
            {"View", Stage::Names, &SceneBuilder::setView},
            {"Connect", Stage::Connections, &SceneBuilder::addConnection},
            {"Button", Stage::Connections, &SceneBuilder::addButton},
            {"Object", Stage::Objects, &SceneBuilder::addObject},
            {"Device", Stage::Devices, &SceneBuilder::addDevice},
            {"Ability", Stage::Abilities, &SceneBuilder::addAbility},
        }};
        const std::string name = getNodeName(element);
        const auto kind = std::ranges::find(kinds, name, &Kind::name);
        if (kind == kinds.end())
            throw std::runtime_error("unknown element " + name);
        entries.push_back({&*kind, element, file});
        // A nested ability gets an entry of its own, so that it is built after all objects and
        // devices and not along with its object. Its own children are not searched for further
        // abilities.
        if (name == "Object")
            for (const DOMNode* ability : childElements(element, "Ability")) {
                ownerElements[ability] = element;
                addEntry(ability, file);
            }
    }

    // A name given twice keeps the later target, which then holds for connections further up as
    // well, since all aliases are read before the first connection.
    void addAlias(const DOMNode* element) {
        aliases[requiredAttribute(element, "Name")] = requiredAttribute(element, "For");
    }

    // An absent attribute keeps the present value, so several View elements add up. The field of
    // view is clamped: 200 becomes 170.
    void setView(const DOMNode* element) {
        AvatarView& view = world.getActualAvatarView();
        view.position = getVec3Value(element, "Position", view.position);
        view.fieldOfView =
            std::clamp(getDoubleValue(element, "FieldOfView", view.fieldOfView), minFieldOfView, maxFieldOfView);
        view.background = getVec4Value(element, "Background", view.background);
        view.title = getStringValue(element, "Title", view.title);
    }

    // Swaps the part before the last '#' for its alias: if Hand stands for Glove/left, Hand#grip
    // becomes Glove/left#grip. The target is not looked up again, so an alias of an alias is not
    // followed.
    std::string readAddress(const DOMNode* element, const std::string& attribute) const {
        const std::string address = requiredAttribute(element, attribute);
        if (!EventDispatcher::isPinAddress(address))
            throw std::runtime_error('"' + address + "\" is no address of a pin");
        const std::size_t mark = address.rfind('#');
        const auto alias = aliases.find(address.substr(0, mark));
        return alias == aliases.end() ? address : alias->second + address.substr(mark);
    }

    Connection readConnection(const DOMNode* element) const {
        return {readAddress(element, "From"), readAddress(element, "To"),
                optionalAttribute<int>(element, "Priority").value_or(0)};
    }

    void addConnection(const DOMNode* element) {
        Connection connection = readConnection(element);
        connection.when = getAttribute(element, "When");
        if (const std::optional<std::string> text = getAttribute(element, "Send")) {
            connection.send = parseMessage(*text);
            if (!connection.send)
                throw std::runtime_error('"' + *text + "\" is no type and value of a message");
        } else if (connection.when) {
            connection.send = MessageBool{true};
        }
        world.getEventDispatcherPtr()->connect(std::move(connection));
    }

    // Makes two connections that differ only in condition and message: with a When of "A", one
    // sends true on A and the other false on A.rel.
    void addButton(const DOMNode* element) {
        Connection connection = readConnection(element);
        for (const bool pressed : {true, false}) {
            connection.when = requiredAttribute(element, "When") + (pressed ? "" : ".rel");
            connection.send = MessageBool{pressed};
            world.getEventDispatcherPtr()->connect(connection);
        }
    }

    void addObject(const DOMNode* element) {
        const osg::ref_ptr<EnvironmentObject> object = new EnvironmentObject;
        if (const auto id = optionalAttribute<ObjectID>(element, "ID"); id && !object->setID(*id))
            throw std::runtime_error("the object ID " + toText(*id) + " is not free");
        if (const auto model = getAttribute(element, "Model"); model && !object->loadGeometry(*model))
            throw std::runtime_error("the model " + *model + " cannot be read");
        object->setPosition(getVec3Value(element, "Position"));
        object->setRotation(getQuatValue(element, "Rotation"));
        object->setScale(getVec3Value(element, "Scale", object->getScale()));
        for (const DOMNode* attribute : childElements(element, "Attribute"))
            object->setAttribute(requiredAttribute(attribute, "Name"), requiredAttribute<int>(attribute, "Value"));
        world.getScenePtr()->addEnvironmentObject(object.get());
        // A plain pointer, since the local reference ends here: it relies on the scene to keep the
        // object alive until addAbility looks it up.
        objects[element] = object.get();
    }

    void addDevice(const DOMNode* element) {
        const std::string plugin = getAttribute(element, "Plugin").value_or("base");
        const std::string type = requiredAttribute(element, "Type");
        std::unique_ptr<Device> device = world.getPluginManagerPtr()->getDeviceInstance(plugin, type);
        if (!device)
            throw std::runtime_error("the plug-in " + plugin + " offers no device " + type);
        if (const auto port = getAttribute(element, "Port"))
            device->setPortName(*port);
        world.getDeviceManagerPtr()->addDevice(std::move(device), findNodeByName(element, "Parameters"));
    }

    void addAbility(const DOMNode* element) {
        const std::string plugin = requiredAttribute(element, "Plugin");
        const std::string name = requiredAttribute(element, "Name");
        // The objects are all built by now, so at() finds the owner of each nested ability. An
        // ability at the top level has none.
        EnvironmentObject* owner = ownerElements.contains(element) ? objects.at(ownerElements.at(element)) : nullptr;
        Ability* ability = world.addAbility(world.getPluginManagerPtr()->getAbilityInstance(plugin, name), owner);
        if (!ability)
            throw std::runtime_error("the plug-in " + plugin + " offers no ability " + name);
        if (!ability->initialize(findNodeByName(element, "Parameters")))
            throw std::runtime_error("the ability " + plugin + "::" + name + " could not be set up");
    }

    World& world;
    std::vector<XmlDocument> documents;
    std::vector<Entry> entries;
    std::map<std::string, std::string> aliases;
    std::map<const DOMNode*, const DOMNode*> ownerElements; ///< For each `Ability` element inside an `Object`.
    std::map<const DOMNode*, EnvironmentObject*> objects;
};

} // namespace

// The documents go away with the builder on return, so whatever was given a node, such as the
// Parameters of a device, may read it only until then.
void loadSceneDefinition(World& world, const std::filesystem::path& path) {
    SceneBuilder(world).build(path);
}

} // namespace korvex
