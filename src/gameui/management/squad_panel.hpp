#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovrane {

class PoliceSquad;
class PoliceVehicleInstance;
class TeamMember;

/// A squad's card: it keeps the squad in step with who sits in which of its rows.
class SquadPanel {
public:
    /// Sends the squad's injured to the stock and seats the others.
    explicit SquadPanel(std::shared_ptr<PoliceSquad> squad);

    std::string title() const;
    /// An empty name changes nothing.
    void renameTeam(const std::string& name);

    /// The text key of what keeps the squad from deploying; empty when nothing does.
    std::string warningKey() const;
    /// Writes the squad's fault on the card, or wipes the card clean. False when the squad has a fault.
    bool markFaults();
    /// What the last validation wrote on the card; it stays until the next validation, however the squad
    /// changes in between.
    const std::string& warning() const { return warning_; }
    bool markedRed() const { return !warning_.empty(); }

    /// One for each seat and for each member beyond the seats. A free seat is null.
    const std::vector<std::shared_ptr<TeamMember>>& rows() const { return rows_; }
    std::shared_ptr<TeamMember> memberIn(std::size_t row) const {
        return row < rows_.size() ? rows_[row] : nullptr;
    }

    void assignVehicle(std::shared_ptr<PoliceVehicleInstance> vehicle);
    /// Into a free row. Whoever takes the first row gives the squad its radio voice.
    void seat(std::shared_ptr<TeamMember> member, std::size_t row);
    /// The member keeps the equipment.
    void unseat(const std::shared_ptr<TeamMember>& member);

    const std::shared_ptr<PoliceSquad> policeSquad;

private:
    void addSeats();
    std::size_t seatCount() const;

    std::vector<std::shared_ptr<TeamMember>> rows_;
    std::string warning_;
};

}  // namespace Tovrane
