#include "ui/time_labels.h"

#include "engine/label.h"

namespace blindspot {

void time_show::update(double) { static_cast<engine::Label&>(node()).set_text(clock_text(g.PlayerConsumedTime)); }

void completed_consumed_time::update(double) {
    static_cast<engine::Label&>(node()).set_text(clock_text(g.PlayerConsumedTime));
}

}  // namespace blindspot
