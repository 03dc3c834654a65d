#include "Scenes/Games/Dialogs.hpp"

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/PauseDialog.hpp"

namespace Scenes::Games {
namespace {

template <class D>
Dialog adapt(const std::shared_ptr<D>& dialog) {
    std::weak_ptr<D> weak = dialog;
    return {dialog, [weak] {
                if (auto d = weak.lock()) d->show();
            }};
}

}  // namespace

Dialog makePauseDialog() { return adapt(Classes::Games::PauseDialog::construct()); }
Dialog makeCompletedDialog(int stars) { return adapt(Classes::Games::CompletedDialog::construct(stars)); }

}  // namespace Scenes::Games
