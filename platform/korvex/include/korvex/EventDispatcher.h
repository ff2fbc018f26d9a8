#pragma once

#include <korvex/Message.h>
#include <korvex/StringMap.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace korvex {

class BaseClass;
class InputPinBase;

/// Leads what leaves one pin to another. It goes by address, so it may be made before either pin exists.
struct Connection {
    std::string source; ///< `*#Pin` stands for that pin of every sender.
    std::string target;
    int priority = 0;                    ///< Higher ones are served first, equal ones in the order they were made.
    std::optional<std::string> when{};   ///< If set, only a message whose value has this text passes.
    std::optional<KorvexMessage> send{}; ///< If set, this is delivered in the message's place.
};

/// Carries messages between pins, at once and on the sender's thread. A handler may send, connect and disconnect.
class EventDispatcher {
public:
    using Watcher = std::function<void(const KorvexMessage&)>;

    /// Connecting twice is connecting once.
    void connect(Connection connection);
    void insertEventInterconnection(const std::string& source, const std::string& target) { connect({source, target}); }
    void disconnect(const std::string& source, const std::string& target);
    std::size_t getConnectionCount() const;

    /// Shows `watcher` each message that leaves the address, for as long as the dispatcher lives.
    void watch(const std::string& source, Watcher watcher);

    /// Sends a message as the pin at `source` would, and gives the reply.
    ///
    /// The first reply ends the delivery, unless it is `false`, which means "not taken". The message `false` is the
    /// release of a button: it reaches exactly those receivers that the press was not kept from.
    std::optional<KorvexMessage> reportEvent(const std::string& source, const KorvexMessage& message);

    /// Hands a message straight to the pin at `target`, if there is one, and gives its reply.
    std::optional<KorvexMessage> deliver(std::string_view target, const KorvexMessage& message) const;
    InputPinBase* findInputPin(std::string_view address) const;
    /// The object with that sender string, or null.
    BaseClass* findObject(std::string_view senderString) const;
    std::size_t getObjectCount() const { return objects.size(); }

    /// Whether the text has the form of a pin's address: a sender, `#` and a name.
    static bool isPinAddress(std::string_view address);

private:
    friend class BaseClass;

    struct Route {
        std::vector<Connection> connections;
        std::vector<Watcher> watchers;
    };
    /// A route is replaced, never changed, so that a delivery under way keeps the one it started with.
    using SharedRoute = std::shared_ptr<const Route>;

    void changeRoute(const std::string& source, const std::function<void(Route&)>& change);
    SharedRoute findRoute(std::string_view source) const;

    StringMap<BaseClass*> objects;
    StringMap<SharedRoute> routes;
    /// Sources and targets between which a press was kept back, so that its release must be, too.
    std::set<std::pair<std::string, std::string>> withheld;
};

} // namespace korvex
