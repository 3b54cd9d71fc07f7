#include "state/prompt_label.h"

#include <string>

#include "engine/label.h"

namespace blindspot {

void prompt_label::set_up() {
    label_ = &dynamic_cast<engine::Label&>(node());
    update(0.0);
}

void prompt_label::update(double) {
    const engine::InputKind kind = engine().touch().input_kind();
    // Fitting a text measures it: only a change of input rewrites it.
    if (written_for_ == kind) return;
    label_->set_text(std::string(prompt_.for_input(kind)));
    written_for_ = kind;
}

}  // namespace blindspot
