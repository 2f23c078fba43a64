// The engine as the browser page sees it: a few functions over one Session
// of every family's studies, taking and giving names and JSON text. Plain
// functions and strings only, so that the glue needs no eval (the page's
// Content-Security-Policy forbids it; the glue is linked with
// DYNAMIC_EXECUTION=0). The page
// (web/kestrava.js) builds its windows from the layout tables and the state
// read here, and forwards clicks, ticks and answers; no study is named here.
#include "core/recordingcanvas.h"
#include "engine/drawingops.h"
#include "engine/numberformat.h"
#include "engine/session.h"
#include "engine/jsonwriter.h"
#include "engine/windowstate.h"
#include "shell/credits.h"
#include "shell/debutlayout.h"
#include "shell/informationtexts.h"
#include "shell/mainmenu.h"
#include "shell/menulayout.h"
#include "shell/messagelayout.h"
#include "shell/valeurlayout.h"

#include <emscripten/bind.h>

#include <string>
#include <vector>

namespace {

Session &session()
{
    static Session theSession(studyCatalogue());
    return theSession;
}

std::string &separator()
{
    static std::string current = ".";
    return current;
}

// The page's language decides the decimal separator, as the desktop's locale does.
void setDecimalSeparator(const std::string &text)
{
    separator() = text;
    setDecimalSeparatorSource([] { return separator(); });
}

// The height of one printed text line on the drawing, from the page's font.
void setLineHeight(float height) { session().setLineHeight(height); }

std::string catalogue() { return session().catalogueJson(); }
std::string layout(const std::string &window) { return session().layoutJson(window); }
std::string current() { return session().current(); }

std::string open(const std::string &menuItem)
{
    const std::string window = session().open(menuItem);
    return window;
}

bool select(const std::string &window) { return session().select(window); }
std::string state(const std::string &window) { return session().stateJson(window); }
std::string events(const std::string &window) { return session().takeEventsJson(window); }

std::string ops(const std::string &window)
{
    EventFace *face = session().face(window);
    return face ? drawingOperations(face->recording()) : std::string();
}

// The drawing as flat numbers for the canvas: per operation its kind (0 line,
// 1 pixel, 2 text), x1, y1, x2, y2 and colour (0xRRGGBB, exact in a float).
// The view is valid until the next call.
emscripten::val drawingNumbers(const std::string &window)
{
    static std::vector<float> numbers;
    numbers.clear();
    if (EventFace *face = session().face(window))
        for (const DrawOp &op : face->recording().operations())
            numbers.insert(numbers.end(), {static_cast<float>(op.kind), op.x1, op.y1, op.x2, op.y2,
                                           static_cast<float>((op.colour.r << 16) | (op.colour.g << 8) | op.colour.b)});
    return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// The drawing's texts in order, each followed by a unit separator (0x1F).
std::string drawingTexts(const std::string &window)
{
    std::string texts;
    if (EventFace *face = session().face(window))
        for (const DrawOp &op : face->recording().operations())
            if (op.kind == DrawOp::Kind::Text)
                texts += op.text + '\x1f';
    return texts;
}

// The text of kestrava-export --state for that window.
std::string windowState(const std::string &window)
{
    Study *study = session().study(window);
    return study ? windowStateJson(*study) : std::string();
}

bool press(const std::string &window, const std::string &button)
{
    Study *study = session().study(window);
    return study && study->press(button);
}

void tick(const std::string &window)
{
    if (Study *study = session().study(window))
        study->tick();
}

std::string buttons(const std::string &window)
{
    std::string list;
    if (Study *study = session().study(window))
        for (const std::string &name : study->buttons())
            list += (list.empty() ? "" : "\n") + name;
    return list;
}

void answer(const std::string &window, const std::string &text)
{
    Study *study = session().study(window);
    if (study && study->calculator().step() == Calculator::Step::Asking)
        study->calculator().answer(text);
}

void closeResult(const std::string &window)
{
    Study *study = session().study(window);
    if (study && study->calculator().step() == Calculator::Step::ShowingResult)
        study->calculator().closeResult();
}

// The main menu's tree, in order: name, caption (as written), parent
// ("" for a title of the bar), separator, and whether it opens a menu.
std::string menuTree()
{
    Json::Array items;
    for (const MenuItem &item : mainMenu().items())
        items.add(Json::Object()
                      .add("name", Json::string(item.name))
                      .add("caption", Json::string(item.caption))
                      .add("parent", Json::string(item.parent))
                      .add("separator", Json::boolean(item.isSeparator()))
                      .add("opensMenu", Json::boolean(mainMenu().opensMenu(item.name)))
                      .text());
    return items.text();
}

// The layout table of one of the shell's windows: Debut, Menu, Message, Valeur.
std::string shellLayout(const std::string &window)
{
    for (const WindowLayout *layout : {&DebutLayout, &MenuLayout, &MessageLayout, &ValeurLayout})
        if (layout->name == window)
            return layoutJson(*layout);
    return std::string();
}

// The text an "Informations" entry writes into the information window, or ""
// for another item.
std::string informationText(const std::string &menuItem)
{
    static const std::pair<std::string_view, InformationTopic::Kind> topics[] = {
        {"InformationRedresseur", InformationTopic::Rectifiers},
        {"InformationGradateur", InformationTopic::AcControllers},
        {"InformationHacheur", InformationTopic::Choppers},
        {"InformationOnduleur", InformationTopic::Inverters},
    };
    for (const auto &[item, kind] : topics)
        if (item == menuItem)
            return InformationTopic(kind).text();
    return std::string();
}

std::string credits() { return std::string(CreditsText); }

} // namespace

EMSCRIPTEN_BINDINGS(kestrava)
{
    emscripten::function("setDecimalSeparator", &setDecimalSeparator);
    emscripten::function("setLineHeight", &setLineHeight);
    emscripten::function("catalogue", &catalogue);
    emscripten::function("layout", &layout);
    emscripten::function("current", &current);
    emscripten::function("open", &open);
    emscripten::function("select", &select);
    emscripten::function("state", &state);
    emscripten::function("events", &events);
    emscripten::function("ops", &ops);
    emscripten::function("drawingNumbers", &drawingNumbers);
    emscripten::function("drawingTexts", &drawingTexts);
    emscripten::function("windowState", &windowState);
    emscripten::function("press", &press);
    emscripten::function("tick", &tick);
    emscripten::function("buttons", &buttons);
    emscripten::function("answer", &answer);
    emscripten::function("closeResult", &closeResult);
    emscripten::function("menuTree", &menuTree);
    emscripten::function("shellLayout", &shellLayout);
    emscripten::function("informationText", &informationText);
    emscripten::function("credits", &credits);
}
