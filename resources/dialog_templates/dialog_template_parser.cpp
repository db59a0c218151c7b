#include "resources/dialog_templates/dialog_template_parser.h"

#include "resources/dialog_templates/template_tokens.h"

#include <charconv>
#include <utility>

namespace velmox {
namespace {

using detail::TemplateLineError;
using detail::TemplateToken;

constexpr std::pair<std::string_view, ControlKind> KindWords[] = {
    {"ltext", ControlKind::LeftText},
    {"ctext", ControlKind::CentredText},
    {"rtext", ControlKind::RightText},
    {"blackframe", ControlKind::BlackFrame},
    {"whiteframe", ControlKind::WhiteFrame},
    {"groupbox", ControlKind::GroupBox},
    {"button", ControlKind::PushButton},
    {"defbutton", ControlKind::DefaultPushButton},
    {"radio", ControlKind::RadioButton},
    {"checkbox", ControlKind::CheckBox},
    {"ownerdraw", ControlKind::OwnerDrawnButton},
    {"edit", ControlKind::Edit},
    {"hscroll", ControlKind::HorizontalScrollBar},
    {"vscroll", ControlKind::VerticalScrollBar},
    {"dropdown", ControlKind::DropDownList},
};

constexpr std::pair<std::string_view, DialogStyle> DialogStyleWords[] = {
    {"popup", DialogStyle::Popup},          {"caption", DialogStyle::Caption},
    {"sysmenu", DialogStyle::SystemMenu},   {"modalframe", DialogStyle::ModalFrame},
    {"dlgframe", DialogStyle::DialogFrame},
};

constexpr std::pair<std::string_view, ControlStyle> ControlStyleWords[] = {
    {"tabstop", ControlStyle::TabStop}, {"group", ControlStyle::Group},
    {"auto", ControlStyle::Automatic},  {"autohscroll", ControlStyle::AutoHorizontalScroll},
    {"notify", ControlStyle::Notify},   {"plot", ControlStyle::PlotArea},
};

constexpr std::string_view LimitPrefix = "limit=";

// Whether a style word may stand on a control of that kind.
bool StyleFitsKind(ControlStyle style, ControlKind kind) {
    switch (style) {
    case ControlStyle::Automatic:
        return kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
    case ControlStyle::AutoHorizontalScroll:
        return kind == ControlKind::Edit;
    case ControlStyle::Notify:
        return IsTextKind(kind);
    case ControlStyle::PlotArea:
        return IsStaticKind(kind) && kind != ControlKind::GroupBox;
    default:
        return true;
    }
}

bool TakesNoText(ControlKind kind) {
    return kind == ControlKind::BlackFrame || kind == ControlKind::WhiteFrame ||
           kind == ControlKind::HorizontalScrollBar || kind == ControlKind::VerticalScrollBar;
}

// Walks the tokens of one line; every Expect function throws TemplateLineError when the
// next token is not what the statement needs.
class Cursor {
  public:
    explicit Cursor(std::vector<TemplateToken> tokens) : tokens_(std::move(tokens)) {}

    bool AtEnd() const { return next_ == tokens_.size(); }
    const TemplateToken& Peek() const { return tokens_[next_]; }
    const TemplateToken& Take() { return tokens_[next_++]; }

    const std::string& ExpectWord(std::string_view what) {
        if (AtEnd() || Peek().kind != TemplateToken::Kind::Word)
            throw TemplateLineError("expected " + std::string(what));
        return Take().text;
    }
    int ExpectNumber(std::string_view what) {
        if (AtEnd() || Peek().kind != TemplateToken::Kind::Number)
            throw TemplateLineError("expected " + std::string(what));
        return Take().number;
    }
    const std::string& ExpectText(std::string_view what) {
        if (AtEnd() || Peek().kind != TemplateToken::Kind::Text)
            throw TemplateLineError("expected " + std::string(what) + " in double quotes");
        return Take().text;
    }
    void ExpectComma(std::string_view after) {
        if (AtEnd() || Peek().kind != TemplateToken::Kind::Comma)
            throw TemplateLineError("expected a comma after " + std::string(after));
        Take();
    }
    void ExpectEnd() {
        if (!AtEnd())
            throw TemplateLineError("unexpected '" + Peek().text + "' at the end of the line");
    }

  private:
    std::vector<TemplateToken> tokens_;
    std::size_t next_ = 0;
};

// "x, y" or "x, y, width, height": the numbers separated by commas.
DialogRect ReadRect(Cursor& cursor, bool withPosition, bool withSize) {
    DialogRect rect;
    if (withPosition) {
        rect.x = cursor.ExpectNumber("x");
        cursor.ExpectComma("x");
        rect.y = cursor.ExpectNumber("y");
        if (withSize) cursor.ExpectComma("y");
    }
    if (withSize) {
        rect.width = cursor.ExpectNumber("width");
        cursor.ExpectComma("width");
        rect.height = cursor.ExpectNumber("height");
        if (rect.width < 0 || rect.height < 0)
            throw TemplateLineError("width and height must not be negative");
    }
    return rect;
}

template <typename Value, std::size_t N>
const Value* Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view word) {
    for (const auto& [name, value] : table)
        if (name == word) return &value;
    return nullptr;
}

// Reads a "limit=N" style word into control.textLimit.
void ReadLimit(std::string_view word, ControlTemplate& control) {
    if (control.kind != ControlKind::Edit)
        throw TemplateLineError("style 'limit' applies to edit fields only");
    if (control.textLimit != 0) throw TemplateLineError("style 'limit' given twice");
    const std::string_view digits = word.substr(LimitPrefix.size());
    int limit = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), limit);
    if (digits.empty() || fault != std::errc() || end != digits.data() + digits.size() ||
        limit < 1 || limit > 32767)
        throw TemplateLineError("'limit=' needs a number from 1 to 32767");
    control.textLimit = limit;
}

ControlTemplate ReadControl(ControlKind kind, Cursor& cursor) {
    ControlTemplate control;
    control.kind = kind;
    if (!cursor.AtEnd() && cursor.Peek().kind == TemplateToken::Kind::Word &&
        cursor.Peek().text == "-") {
        cursor.Take();
    } else {
        control.id = cursor.ExpectNumber("a control id or '-'");
        if (control.id < 0) throw TemplateLineError("a control id must not be negative");
    }
    control.text = cursor.ExpectText("the control's text");
    if (TakesNoText(kind) && !control.text.empty())
        throw TemplateLineError("a " + std::string(ControlKindKeyword(kind)) +
                                " has no text; write \"\"");
    control.rect = ReadRect(cursor, true, true);
    while (!cursor.AtEnd()) {
        const std::string& word = cursor.ExpectWord("a style word");
        if (word.starts_with(LimitPrefix)) {
            ReadLimit(word, control);
            continue;
        }
        const ControlStyle* style = Lookup(ControlStyleWords, word);
        if (style == nullptr) throw TemplateLineError("unknown control style '" + word + "'");
        if (!StyleFitsKind(*style, kind))
            throw TemplateLineError("style '" + word + "' does not apply to a " +
                                    std::string(ControlKindKeyword(kind)));
        if (control.Has(*style)) throw TemplateLineError("style '" + word + "' given twice");
        control.styles = control.styles | *style;
    }
    return control;
}

DialogStyle ReadDialogStyles(Cursor& cursor) {
    DialogStyle styles = DialogStyle::None;
    if (cursor.AtEnd()) throw TemplateLineError("expected at least one dialog style");
    while (!cursor.AtEnd()) {
        const std::string& word = cursor.ExpectWord("a dialog style");
        const DialogStyle* style = Lookup(DialogStyleWords, word);
        if (style == nullptr) throw TemplateLineError("unknown dialog style '" + word + "'");
        if (HasStyle(styles, *style)) throw TemplateLineError("style '" + word + "' given twice");
        styles = styles | *style;
    }
    if (HasStyle(styles, DialogStyle::SystemMenu) && !HasStyle(styles, DialogStyle::Caption))
        throw TemplateLineError("style 'sysmenu' needs style 'caption'");
    return styles;
}

std::optional<DialogFont> ReadFont(Cursor& cursor) {
    if (!cursor.AtEnd() && cursor.Peek().kind == TemplateToken::Kind::Word &&
        cursor.Peek().text == "default") {
        cursor.Take();
        return std::nullopt;
    }
    DialogFont font;
    font.pointSize = cursor.ExpectNumber("a point size or 'default'");
    if (font.pointSize < 1) throw TemplateLineError("the point size must be at least 1");
    font.face = cursor.ExpectText("the font's face name");
    if (font.face.empty()) throw TemplateLineError("the font's face name is empty");
    return font;
}

bool IsName(std::string_view word) {
    if (word.empty() || (word.front() >= '0' && word.front() <= '9')) return false;
    for (const char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

// The state of one parse: what the header has said so far, and where.
class TemplateReader {
  public:
    void ReadLine(std::string_view line, int number) {
        Cursor cursor(detail::TokenizeTemplateLine(line));
        if (cursor.AtEnd()) return;
        const std::string statement = cursor.ExpectWord("a statement or a control kind");
        if (dialogLine_ == 0) {
            if (statement != "dialog")
                throw TemplateLineError("the text must start with 'dialog NAME'");
            dialog_.name = cursor.ExpectWord("the dialog's name");
            if (!IsName(dialog_.name))
                throw TemplateLineError("'" + dialog_.name + "' is not a dialog name");
            dialogLine_ = number;
        } else if (const ControlKind* kind = Lookup(KindWords, statement)) {
            ControlTemplate control = ReadControl(*kind, cursor);
            control.line = number;
            dialog_.controls.push_back(std::move(control));
        } else {
            ReadHeader(statement, cursor);
        }
        cursor.ExpectEnd();
    }

    // Checks what only the whole text shows; returns the finished template.
    DialogTemplate Finish() {
        if (dialogLine_ == 0) throw TemplateLineError("no 'dialog NAME' statement");
        if (!seenAt_ || !seenSize_ || !seenStyle_) {
            const char* missing = !seenAt_ ? "at" : !seenSize_ ? "size" : "style";
            throw TemplateLineError("dialog " + dialog_.name + " has no '" + missing +
                                    "' statement");
        }
        if (dialog_.Has(DialogStyle::Caption) && !seenCaption_)
            throw TemplateLineError("style 'caption' needs a 'caption' statement");
        return std::move(dialog_);
    }

    int DialogLine() const { return dialogLine_; }

  private:
    void ReadHeader(const std::string& statement, Cursor& cursor) {
        if (!dialog_.controls.empty() && IsHeaderStatement(statement))
            throw TemplateLineError("'" + statement + "' must come before the first control");
        if (statement == "dialog") {
            throw TemplateLineError("a text holds one dialog only");
        } else if (statement == "at") {
            Once(seenAt_, statement);
            const DialogRect at = ReadRect(cursor, true, false);
            dialog_.rect.x = at.x;
            dialog_.rect.y = at.y;
        } else if (statement == "size") {
            Once(seenSize_, statement);
            const DialogRect size = ReadRect(cursor, false, true);
            dialog_.rect.width = size.width;
            dialog_.rect.height = size.height;
        } else if (statement == "style") {
            Once(seenStyle_, statement);
            dialog_.styles = ReadDialogStyles(cursor);
            if (seenCaption_ && !dialog_.Has(DialogStyle::Caption))
                throw TemplateLineError("a caption needs style 'caption'");
        } else if (statement == "caption") {
            Once(seenCaption_, statement);
            dialog_.caption = cursor.ExpectText("the caption");
            if (seenStyle_ && !dialog_.Has(DialogStyle::Caption))
                throw TemplateLineError("a caption needs style 'caption'");
        } else if (statement == "font") {
            Once(seenFont_, statement);
            dialog_.font = ReadFont(cursor);
        } else {
            throw TemplateLineError("unknown statement or control kind '" + statement + "'");
        }
    }

    static bool IsHeaderStatement(std::string_view word) {
        return word == "at" || word == "size" || word == "style" || word == "caption" ||
               word == "font";
    }

    static void Once(bool& seen, const std::string& statement) {
        if (seen) throw TemplateLineError("'" + statement + "' given twice");
        seen = true;
    }

    DialogTemplate dialog_;
    int dialogLine_ = 0;
    bool seenAt_ = false;
    bool seenSize_ = false;
    bool seenStyle_ = false;
    bool seenCaption_ = false;
    bool seenFont_ = false;
};

} // namespace

std::string_view ControlKindKeyword(ControlKind kind) {
    for (const auto& [word, value] : KindWords)
        if (value == kind) return word;
    return "control";
}

TemplateParseResult ParseDialogTemplate(std::string_view text) {
    TemplateReader reader;
    int number = 0;
    try {
        while (!text.empty()) {
            ++number;
            const std::size_t end = text.find('\n');
            reader.ReadLine(text.substr(0, end), number);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
    } catch (const TemplateLineError& fault) {
        return {std::nullopt, {number, fault.what()}};
    }
    try {
        return {reader.Finish(), {}};
    } catch (const TemplateLineError& fault) {
        // Whole-text faults belong to the dialog statement, or to line 1 without one.
        return {std::nullopt, {reader.DialogLine() > 0 ? reader.DialogLine() : 1, fault.what()}};
    }
}

} // namespace velmox
