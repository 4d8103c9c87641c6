/*
 * Gives the journeys their server and their players. A `World` runs the development server on a
 * folder of its own, and `join` takes a new player through the account form, the mailed link and
 * the login. A `Player` keeps a home that outlives the phone, so `restart` finds what an earlier
 * run saved there.
 */
#include "tests/journeys/world.h"

#include <set>

#include "platform/net/curl_http.h"

namespace quibbix {

Player::Player(std::string name, const PhoneSetup& setup, HeadlessOptions options)
    : name_(std::move(name)), home_(setup) {
    restart(options);
}

void Player::restart(HeadlessOptions options) {
    // The old phone is destroyed before the new one is made, so two never share the home.
    phone_.emplace(home_, options).settle();
}

void Player::logIn(std::string_view user, std::string_view typedPassword) {
    const App& app = phone_->app();
    if (phone_->scene() == scene::startscreen) phone_->choose(app.tr("Login with Quibbix account"));
    phone_->fill(app.tr("Username / Mail"), user);
    phone_->fill(app.tr("Password"), typedPassword);
    phone_->choose(app.tr("Login"));
}

void World::startServer() {
    server_.emplace(
        devserver::Options{.dataFolder = data_.path(), .port = port_, .passwordIterations = 1, .epoch = epoch_},
        terminal_);
    // Kept for the next start, so that phones set up with the old address still reach the server.
    port_ = server_->port();
    baseUrl_ = server_->baseUrl();
}

PhoneSetup World::setup(std::string language) const {
    return {.language = std::move(language), .services = baseUrl_};
}

void World::signUp(Player& player) {
    const App& app = player->app();
    player->choose(app.tr("Create Quibbix account"));
    player->fill(app.tr("Username"), player.name());
    player->fill(app.tr("E-mail"), player.mail());
    player->fill(app.tr("Password"), Player::password);
    player->choose(app.tr("Create account"));
    const std::string verdict = player->takeAlert();
    if (!verdict.starts_with(app.tr("Succeeded"))) throw DriverError("the account was refused: " + verdict);
    followLink();
    player.logIn(player.name());
    if (!app.state.signedIn()) throw DriverError("the login was refused: " + player->takeAlert());
}

Player& World::join(std::string name, std::string language) {
    // A deque leaves earlier players in place as it grows, so references handed out before stay
    // valid.
    signUp(players_.emplace_back(std::move(name), setup(std::move(language))));
    return players_.back();
}

std::string World::lastMail() const {
    const std::filesystem::directory_iterator outbox(data_.path() / "outbox");
    // Sorted by path, so the names in the outbox must sort in the order of sending.
    const std::set<std::filesystem::path> mails(begin(outbox), end(outbox));
    return mails.empty() ? "" : data_.read(*mails.rbegin());
}

void World::followLink() const {
    const std::string mail = lastMail();
    const auto start = mail.find(baseUrl_);
    if (start == std::string::npos) throw DriverError("the last mail has no link: " + mail);
    // The link ends at the first white space, or with the mail if there is none.
    const std::string link = mail.substr(start, mail.find_first_of(" \r\n", start) - start);
    if (makeCurlHttp()->fetchBlocking({.url = link}).status != 200) throw DriverError("the link does not work");
}

}  // namespace quibbix
