#include "Scenes/Games/Dialogs.hpp"

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/PauseDialog.hpp"

namespace Scenes::Games {
namespace {

// The call holds the dialog: the scene calls it at once, and keeps it no longer.
template <class D>
Dialog adapt(const std::shared_ptr<D>& dialog) {
    return {dialog, [dialog] { dialog->show(); }};
}

}  // namespace

Dialog makePauseDialog() { return adapt(Classes::Games::PauseDialog::construct()); }
Dialog makeCompletedDialog(int stars) { return adapt(Classes::Games::CompletedDialog::construct(stars)); }

}  // namespace Scenes::Games
