/*
 * Builds the dialog's tree once in Awake, hidden, with this component as the data source of its
 * own list. Show turns the canvas on and then reloads the list, which calls back here for the row
 * count, the heights and the cells. Cells are taken by kCellKey, so Awake registers that template
 * before the list is given its source.
 */
#include "sandbox/ScriptsDialog.h"

#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace Sandbox {

using namespace Content;
using namespace Engine;

namespace {

constexpr char kCellKey[] = "Sandbox/Cell";
constexpr int kRows = 200;
constexpr float kRowHeight = 110;
constexpr std::array kGreetings{"Welcome to the park!",   "Добро пожаловать в парк!", "欢迎来到恐龙乐园！",
                                "恐竜パークへようこそ！", "공룡 공원에 어서 오세요!", "¡Bienvenidos, señores!"};

void BuildCell(Object& root) {
    Card(Row({.gap = 16}, Icon("egg"), LeftAligned(Literal("", TextStyle::Value)).Grow())).BuildOn(root);
}

} // namespace

void ScriptsDialog::Awake() {
    Service<Assets>().AddTemplate(kCellKey, BuildCell);
    const Element content = Column({.gap = 24}, Ribbon(Literal("Sandbox", TextStyle::Title)), List(list_, 700));
    canvas_ = ScreenLayer(SortOrder::kDialog)
                  .With(Backdrop(), Panel(panel_, content, CloseButton(closeButton_)))
                  .Hidden()
                  .Build(GetObject());
    list_->SetDataSource(*this);
    closeButton_->onClick.Add([this] { canvas_->SetActive(false); });
}

void ScriptsDialog::Show() {
    canvas_->SetActive(true);
    list_->ReloadData();
    // The panel drops to 0.6 before the tween starts, so every Show replays the same pop; OutBack
    // overshoots full size before settling.
    Tweens::Scale(panel_->SetLocalScale(0.6f), 1.0f, 0.25f).Eased(Ease::OutBack);
}

int ScriptsDialog::GetNumberOfCells(ListView& /*scroller*/) {
    return kRows;
}

float ScriptsDialog::GetCellViewSize(ListView& /*scroller*/, int /*dataIndex*/) {
    return kRowHeight;
}

Object& ScriptsDialog::GetCellView(ListView& scroller, int dataIndex) {
    Object& cell = scroller.TakeCell(kCellKey);
    // A recycled cell still carries its former row's text, so the whole string is written anew.
    // Index 6 reads "7" and wraps to the first of the six greetings.
    cell.GetInChildren<Text>()->SetText(
        fmt::format("<color=#35A017>{}</color> {}", dataIndex + 1, kGreetings[dataIndex % kGreetings.size()]));
    return cell;
}

} // namespace Sandbox
