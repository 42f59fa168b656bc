/*
 * The command line for building a city, making a practice map and serving both over HTTP. Each
 * command struct registers a subcommand whose options write into its own fields, and CLI11 runs
 * its callback during parse. The structs must therefore exist before parse and stay in place until
 * it returns. Parse errors end in the inner handler of main, other exceptions in the outer one
 * with exit code 1.
 */
#include "mapservice/extract_city.hpp"
#include "mapservice/practice_map.hpp"
#include "mapservice/service/http_server.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <cstdio>

namespace {

using namespace Tovrane::MapService;

constexpr int kDefaultPort = 8080;

// Flushed line by line, because output to a pipe or file would otherwise sit in the buffer during
// a long build.
void say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// The message follows the writing, so an exception from writeTo leaves no claim of success.
void store(const CityFiles& city, const std::string& folder) {
    city.writeTo(folder);
    say(fmt::format("Wrote {} and its three pictures",
                    (std::filesystem::path(folder) / (city.id + ".xml")).string()));
}

struct BuildCommand {
    explicit BuildCommand(CLI::App& app) {
        auto* command = app.add_subcommand("build", "Make a city's map file and pictures from an extract");
        command->add_option("EXTRACT", extract, "An OpenStreetMap extract (.osm.pbf or .osm)")->required();
        command->add_option("--out", out, "The folder to write to")->required()->type_name("DIR");
        command->add_option("--id", id, "The map's id; by default it follows from the file's name")
            ->type_name("ID");
        command->add_option("--name", name, "The city's name; by default likewise")->type_name("NAME");
        command->add_option("--box", box, "What to show, in degrees; it is widened to a square")
            ->type_name("W,S,E,N");
        // Captures this, as the options hold references to the fields, so a copied or moved
        // command would not work.
        command->callback([this] { run(); });
    }

    void run() const {
        const ExtractOrder order{extract, id, name, GeoBox::parse(box)};
        // No --box is fine and leaves the order without one. Only text that was given but cannot
        // be read as a box is an error.
        if (!box.empty() && !order.box) {
            throw BuildError(
                "--box takes west,south,east,north in degrees, such as -71.14,42.30,-71.01,42.39");
        }
        store(buildFromExtract(order, kPictureSize, say), out);
    }

    std::string extract;
    std::string out;
    std::string id;
    std::string name;
    std::string box;
};

struct PracticeCommand {
    explicit PracticeCommand(CLI::App& app) {
        auto* command = app.add_subcommand("practice", "Make the practice map of a city id");
        command->add_option("ID", id, "The same id always gives the same town")->required();
        command->add_option("--out", out, "The folder to write to")->required()->type_name("DIR");
        command->callback([this] {
            store(buildPracticeMap(id, {PracticeTown::kPlayable, kPictureSize}, say), out);
        });
    }

    std::string id;
    std::string out;
};

struct ServeCommand {
    explicit ServeCommand(CLI::App& app) {
        auto* command = app.add_subcommand("serve", "Serve cities and the content archives over HTTP");
        command->add_option("--port", port, "0 picks a free one")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
        command->add_option("--host", host, "The address to listen on")->capture_default_str();
        command->add_option("--extracts", extracts, "The folder of extracts; by default $DOSPELIN_EXTRACTS")
            ->check(CLI::ExistingDirectory);
        command->add_option("--storage", storage,
                            "Where built cities are kept; by default beside this program");
        command->callback([this] { run(); });
    }

    void run() const {
        // Qt knows this folder only while an application object exists, which main creates before
        // parsing.
        const std::filesystem::path programs = QCoreApplication::applicationDirPath().toStdString();
        ServiceSettings settings = ServiceSettings::fromEnvironment(
            programs / "data", storage.empty() ? programs / "served-maps" : std::filesystem::path(storage));
        // The option wins over the environment. It must be applied here, before the settings are
        // moved into the handler.
        if (!extracts.empty()) settings.extracts = extracts;
        // Declared before the server, so it is destroyed after it.
        RequestHandler handler(std::move(settings));
        HttpServer server(handler, host, port);
        // The server itself is asked for its address, since port 0 does not tell which port was
        // picked.
        say(fmt::format("Serving at {}/MapServer{}", server.origin(), kMapVersion));
        server.wait();
    }

    int port = kDefaultPort;
    // The loopback address: by default only programs on this machine can connect.
    std::string host = "127.0.0.1";
    std::string extracts;
    std::string storage;
};

}  // namespace

int main(int argc, char** argv) try {
    // Only for the fonts on the pictures: no window opens, and no argument is meant for Qt.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both variables must be set before the application object is made, as Qt reads them while
    // starting up.
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    // Qt sees the program's name alone, and argc stays whole for CLI11. Qt keeps a reference to
    // this count, so it has to outlive the application object.
    int argumentsForQt = 1;
    const QGuiApplication fonts(argumentsForQt, argv);

    CLI::App app("Makes and serves the city maps of Dospelin.");
    app.require_subcommand(1);
    try {
        BuildCommand build(app);
        PracticeCommand practice(app);
        ServeCommand serve(app);
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too: CLI11 treats it as a parse error, prints the text
        // and returns 0.
        return app.exit(error);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "dospelin-maps: {}\n", error.what());
    return 1;
}
