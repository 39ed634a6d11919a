#include "app/ui/WeakTipDialog.h"

#include "app/helpers/GameHelper.h"
#include "app/i18n/I18N.h"
#include "app/ui/DialogManager.h"
#include "engine/ui/Text.h"

namespace TWGame {
namespace {

constexpr double kToastSeconds = 2.5;

} // namespace

WeakTipDialog& WeakTipDialog::SetDescribe(std::string_view key) {
    return SetDescribeText(I18N::Text(key));
}

WeakTipDialog& WeakTipDialog::SetDescribeText(std::string text) {
    describeText->SetText(std::move(text));
    return *this;
}

void WeakTipDialog::Show() {
    BaseDialog::Show();
    After(*this, kToastSeconds, [this] { Dismiss(); });
}

void Refuse(std::string_view textKey) {
    Dialogs().GetWeakTipDialog().SetDescribe(textKey).Show();
    GameHelper::PlayClickErrorSoundAndVibration();
}

} // namespace TWGame
