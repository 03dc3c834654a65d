#pragma once
// A local stand-in for the game-network service a phone build links (leaderboards and
// achievements): it keeps every medal reported to it, in order, and sends nothing anywhere.
#include <string>
#include <vector>

namespace gamenetwork {

class GameNetwork {
public:
    // A medal the player won ("bronze", "silver", "gold").
    void noteScore(const std::string& medal);
    const std::vector<std::string>& notedScores() const { return noted_; }

private:
    std::vector<std::string> noted_;
};

}  // namespace gamenetwork
