#pragma once

#include <initializer_list>
#include <vector>

namespace zentara::ui {

class Input;
class TextEditor;

/// The editors of one form, of which at most one has the focus. Declare it after them.
/// An editor that is not on show should be disabled, so that it takes no press.
class FocusGroup {
public:
    FocusGroup(std::initializer_list<TextEditor*> editors);
    FocusGroup(const FocusGroup&) = delete;
    FocusGroup& operator=(const FocusGroup&) = delete;

    /// Updates every editor. True when one of them was pressed.
    bool Update(const Input& input);
    void Type(char32_t character);

    /// Null when none has the focus.
    TextEditor* Focused() const;
    /// For forms in which Tab moves on: the next enabled editor, after the last the first.
    void FocusNext();
    void Blur();

private:
    std::vector<TextEditor*> editors_;
};

} // namespace zentara::ui
