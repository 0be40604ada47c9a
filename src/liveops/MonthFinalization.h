#pragma once

#include "protocol/RankingPeriod.h"
#include "ui/Question.h"
#include "ui/RequestSlot.h"

namespace zentara::core {
class Clock;
}
namespace zentara::services {
class IRankingService;
}

namespace zentara::liveops {

/// The block of the administration menu that finalises a rankings month which the server has missed.
class MonthFinalization {
public:
    MonthFinalization(services::IRankingService& rankings, const core::Clock& clock);

    /// Back to last month. A running request goes on.
    void Reset();
    void UpdateInput(const ui::Input& input);
    void Draw(ui::Gui& gui) const;
    /// For the menu to route its input to, and to draw last.
    ui::Popup& Confirmation() { return confirmation_; }

private:
    protocol::YearMonth LastMonth() const;
    void Select(protocol::YearMonth month);
    void AskToFinalize();
    void FinalizeSelectedAdminMonth();
    core::TextPair ResultText(protocol::YearMonth month, const std::string& winner) const;

    services::IRankingService& rankings_;
    const core::Clock& clock_;
    protocol::YearMonth month_;
    ui::Question confirmation_;
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
