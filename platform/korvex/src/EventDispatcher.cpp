/*
 * Routes events from output pins to input pins along stored connections. reportEvent looks up the
 * route of the source, calls its watchers, then offers the message to the connections in
 * descending priority until one takes it. A pin address is split at its last '#', and the object
 * before it is looked up in `objects`, which BaseClass::setSenderString fills.
 */
#include <korvex/EventDispatcher.h>
#include <korvex/Pins.h>

#include <algorithm>

namespace korvex {

namespace {

bool isBool(const KorvexMessage& message, bool value) {
    const auto* flag = std::get_if<MessageBool>(&message);
    return flag && flag->value == value;
}

/// Keeps the list in the order of delivery, and free of two connections that would deliver the same thing.
void insert(std::vector<Connection>& connections, Connection added) {
    // Source and priority do not count: repeating a connection with another priority changes
    // nothing.
    const auto delivers = [&](const Connection& other) {
        return other.target == added.target && other.when == added.when && other.send == added.send;
    };
    if (std::ranges::any_of(connections, delivers))
        return;
    // The new one goes behind its equals: adding a 5 to 9, 5, 1 puts it third, before the 1.
    const auto place = std::ranges::upper_bound(connections, added.priority, std::greater(), &Connection::priority);
    connections.insert(place, std::move(added));
}

} // namespace

void EventDispatcher::connect(Connection connection) {
    // A copy, since the lambda moves the connection away while changeRoute still needs the key.
    const std::string source = connection.source;
    changeRoute(source, [&](Route& route) { insert(route.connections, std::move(connection)); });
}

void EventDispatcher::disconnect(const std::string& source, const std::string& target) {
    changeRoute(source, [&](Route& route) {
        std::erase_if(route.connections, [&](const Connection& connection) { return connection.target == target; });
    });
}

std::size_t EventDispatcher::getConnectionCount() const {
    std::size_t count = 0;
    for (const auto& [source, route] : routes)
        count += route->connections.size();
    return count;
}

void EventDispatcher::watch(const std::string& source, Watcher watcher) {
    changeRoute(source, [&](Route& route) { route.watchers.push_back(std::move(watcher)); });
}

std::optional<KorvexMessage> EventDispatcher::reportEvent(const std::string& source, const KorvexMessage& message) {
    const SharedRoute route = findRoute(source);
    if (!route)
        return std::nullopt;
    for (const Watcher& watcher : route->watchers)
        watcher(message);

    std::optional<KorvexMessage> answer;
    bool taken = false;
    for (const Connection& connection : route->connections) {
        // Compared as text, so `when` has to be spelled exactly as valueText writes the value.
        if (connection.when && *connection.when != valueText(message))
            continue;
        const KorvexMessage& delivered = connection.send ? *connection.send : message;
        const bool press = isBool(delivered, true);
        const bool release = isBool(delivered, false);
        // A target that misses a press is noted, so that the release that follows is kept from it
        // too.
        if (taken) {
            if (press)
                withheld.emplace(source, connection.target);
            continue;
        }
        // A press that does arrive also clears the note, so the next release gets through.
        const bool wasWithheld = (press || release) && withheld.erase({source, connection.target}) > 0;
        if (release && wasWithheld)
            continue;
        if (std::optional<KorvexMessage> reply = deliver(connection.target, delivered)) {
            // Any reply but false takes the message, while a release goes on to the rest. If A
            // answers true to a press, B below it gets neither that press nor its release.
            taken = !release && !isBool(*reply, false);
            answer = std::move(reply);
        }
    }
    return answer;
}

std::optional<KorvexMessage> EventDispatcher::deliver(std::string_view target, const KorvexMessage& message) const {
    InputPinBase* pin = findInputPin(target);
    return pin ? pin->receive(message) : std::nullopt;
}

InputPinBase* EventDispatcher::findInputPin(std::string_view address) const {
    if (!isPinAddress(address))
        return nullptr;
    // An ability's own address holds a '#' too, as in EO|7#Ab|P::A#Pin, so the last one marks the
    // pin.
    const std::size_t mark = address.rfind('#');
    const BaseClass* object = findObject(address.substr(0, mark));
    return object ? object->findInputPin(address.substr(mark + 1)) : nullptr;
}

BaseClass* EventDispatcher::findObject(std::string_view senderString) const {
    const auto found = objects.find(senderString);
    return found == objects.end() ? nullptr : found->second;
}

bool EventDispatcher::isPinAddress(std::string_view address) {
    const std::size_t mark = address.rfind('#');
    return mark != address.npos && mark > 0 && mark + 1 < address.size();
}

void EventDispatcher::changeRoute(const std::string& source, const std::function<void(Route&)>& change) {
    const auto found = routes.find(source);
    // Changes a copy, because a handler may connect or disconnect while reportEvent still walks
    // the old route.
    Route route = found == routes.end() ? Route() : *found->second;
    change(route);
    if (route.connections.empty() && route.watchers.empty())
        routes.erase(source);
    else
        routes[source] = std::make_shared<const Route>(std::move(route));
}

EventDispatcher::SharedRoute EventDispatcher::findRoute(std::string_view source) const {
    if (!isPinAddress(source))
        return nullptr;
    const auto lookUp = [&](std::string_view key) {
        const auto found = routes.find(key);
        return found == routes.end() ? nullptr : found->second;
    };
    const SharedRoute own = lookUp(source);
    // For EO|7#Pin this is *#Pin, the route that serves every sender with such a pin.
    const SharedRoute ofEverySender = lookUp(std::string(1, '*').append(source.substr(source.rfind('#'))));
    if (!own || !ofEverySender)
        return own ? own : ofEverySender;

    // The merged copy is made for this event alone; at equal priority the sender's own connections
    // come first.
    auto both = std::make_shared<Route>(*own);
    for (const Connection& connection : ofEverySender->connections)
        insert(both->connections, connection);
    std::ranges::copy(ofEverySender->watchers, std::back_inserter(both->watchers));
    return both;
}

} // namespace korvex
