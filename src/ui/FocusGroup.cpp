/*
 * Passes input to the editors of a form and moves the focus among them. The group and its editors
 * point at each other without owning, so neither side may be moved while the other is in use.
 */
#include "ui/FocusGroup.h"

#include "ui/Input.h"
#include "ui/TextEditor.h"

#include <algorithm>

namespace zentara::ui {

FocusGroup::FocusGroup(std::initializer_list<TextEditor*> editors) : editors_(editors) {
    for (TextEditor* editor : editors_)
        editor->group_ = this;
}

bool FocusGroup::Update(const Input& input) {
    // The focused editor goes last: if its callback passes the focus on, the next one must not see the same key.
    TextEditor* const focused = Focused();
    for (TextEditor* editor : editors_)
        if (editor != focused)
            editor->Update(input);
    if (focused)
        focused->Update(input);

    return std::any_of(editors_.begin(), editors_.end(), [&](const TextEditor* editor) {
        return editor->IsEnabled() && input.Pressed(editor->GetRect());
    });
}

void FocusGroup::Type(char32_t character) {
    if (TextEditor* editor = Focused())
        editor->Type(character);
}

TextEditor* FocusGroup::Focused() const {
    const auto found = std::find_if(editors_.begin(), editors_.end(), std::mem_fn(&TextEditor::IsFocused));
    return found == editors_.end() ? nullptr : *found;
}

void FocusGroup::FocusNext() {
    const auto isEnabled = std::mem_fn(&TextEditor::IsEnabled);
    // Without a focus this looks for null, which the list cannot hold because the constructor
    // dereferences each pointer, so the result is the end.
    const auto focused = std::find(editors_.begin(), editors_.end(), Focused());
    // With A focused, B disabled and C enabled, the search from B finds C; from C it reaches the
    // end and the second search wraps round to A.
    auto next = focused == editors_.end() ? focused : std::find_if(focused + 1, editors_.end(), isEnabled);
    if (next == editors_.end())
        next = std::find_if(editors_.begin(), editors_.end(), isEnabled);
    if (next != editors_.end())
        (*next)->Focus();
}

void FocusGroup::Blur() {
    if (TextEditor* editor = Focused())
        editor->Blur();
}

} // namespace zentara::ui
