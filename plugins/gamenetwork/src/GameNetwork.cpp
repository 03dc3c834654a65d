/*
 * Appends each reported medal to a list in memory, repeats included.
 */
#include "gamenetwork/GameNetwork.hpp"

namespace gamenetwork {

void GameNetwork::noteScore(const std::string& medal) { noted_.push_back(medal); }

}  // namespace gamenetwork
