#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace vellicor::platform {

// One running copy of the program per user and display. The first start becomes the running copy
// and listens for hand-overs under the program's name and its display in a folder that only the
// user can use, so that a start on another display (an X display or a Wayland session) opens a
// window there rather than hand its document to one the user cannot see; a later start
// hands its document to it and ends. The running copy posts each document it receives as an
// "OPENDOC" event (postOpenDocument): the path is only ever opened as a document, whatever its
// length; without a document it only comes to the front.
class SingleInstance {
public:
    enum class Outcome {
        HandedOver, // a running copy took the document: this start ends
        Running, // this start is the running copy and listens
        Alone, // no server could be made; the program runs on without one
    };

    // `name` names the program (the main window's class name); the server lives in `folder`, one
    // for each `display`.
    explicit SingleInstance(std::string name, QString folder = userRuntimeFolder(), QString display = currentDisplay());
    ~SingleInstance();

    // Looks for a running copy and hands it the document; without one, takes the name over (a
    // name left by a copy that crashed included) and listens. Two starts at once agree on one.
    Outcome start(const std::optional<std::string>& document);

    // $XDG_RUNTIME_DIR when it is the user's own, else "vellicor-UID" in the temporary folder,
    // made for the user alone. Empty when neither is a folder of the user's that only the user can
    // use: then no copy listens, rather than one that others could reach.
    static QString userRuntimeFolder();
    // The display the program shows its windows on: $WAYLAND_DISPLAY on Wayland, $DISPLAY on X
    // (whichever is set when the platform is not known yet, Wayland first as Qt chooses). Empty for
    // a platform without a display (offscreen), whose copies share one name as before.
    static QString currentDisplay();
    QString serverPath() const;

private:
    class Server;

    bool handOver(const std::optional<std::string>& document) const;
    bool listen();

    // The file name the server and its lock share: the program's name and the display's.
    QString fileName(const char* extension) const;

    std::string name_;
    QString folder_;
    QString display_;
    std::unique_ptr<Server> server_;
};

} // namespace vellicor::platform
