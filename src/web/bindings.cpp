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
#include "engine/pixelimage.h"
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
#include "web/websession.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

Session &webSession()
{
    static Session theSession(studyCatalogue());
    return theSession;
}

namespace {

Session &session() { return webSession(); }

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
std::string stateChanges(const std::string &window) { return session().stateChangesJson(window); }

int timerInterval(const std::string &window)
{
    Study *study = session().study(window);
    return study ? study->timerInterval() : 0;
}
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

// The drawing as one image for the canvas (see PixelImage): the page renders
// each text once into a sprite, tells where each text of the drawing goes,
// and puts the part of the image that changed on its canvas.
TextSprites &sprites()
{
    static TextSprites theSprites;
    return theSprites;
}

std::map<std::string, PixelImage> &images()
{
    static std::map<std::string, PixelImage> theImages;
    return theImages;
}

std::vector<int> &placeNumbers()
{
    static std::vector<int> numbers;
    return numbers;
}

// A sprite of `width` x `height` device pixels under the page's number `id`:
// the view to write its RGBA pixels into, valid until the next call.
emscripten::val spritePixels(int id, int width, int height)
{
    TextSprite &sprite = sprites()[id];
    sprite.width = std::max(0, width);
    sprite.height = std::max(0, height);
    sprite.rgba.assign(std::size_t(sprite.width) * std::size_t(sprite.height) * 4, 0);
    return emscripten::val(emscripten::typed_memory_view(sprite.rgba.size(), sprite.rgba.data()));
}

void forgetSprites() { sprites().clear(); }

// Per text of the drawing, in order: its x, y and colour (0xRRGGBB).
emscripten::val textPlaces(const std::string &window)
{
    static std::vector<float> numbers;
    numbers.clear();
    if (EventFace *face = session().face(window))
        for (const DrawOp &op : face->recording().operations())
            if (op.kind == DrawOp::Kind::Text)
                numbers.insert(numbers.end(), {op.x1, op.y1,
                                               static_cast<float>((op.colour.r << 16) | (op.colour.g << 8) | op.colour.b)});
    return emscripten::val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// The view the page writes the places of the next painting into: per text,
// its sprite's number, left and top device pixel.
emscripten::val placeSlots(int texts)
{
    placeNumbers().assign(std::size_t(std::max(0, texts)) * 3, -1);
    return emscripten::val(emscripten::typed_memory_view(placeNumbers().size(), placeNumbers().data()));
}

// Paints the window's drawing into its image of `width` x `height` device
// pixels, `pixels` per window pixel (`whole`: the page's canvas was
// cleared); gives the parts that changed: their count, then x, y, width and
// height of each. The view is valid until the next call.
emscripten::val paintImage(const std::string &window, int width, int height, double pixels, bool whole)
{
    static std::vector<int> changed;
    changed.assign(1, 0);
    EventFace *face = session().face(window);
    if (!face)
        return emscripten::val(emscripten::typed_memory_view(changed.size(), changed.data()));
    PixelImage &image = images()[window];
    image.resize(width, height, pixels);
    if (whole)
        image.invalidate();
    std::vector<SpritePlace> places;
    const std::vector<int> &numbers = placeNumbers();
    for (std::size_t k = 0; k + 2 < numbers.size(); k += 3)
        places.push_back({numbers[k], numbers[k + 1], numbers[k + 2]});
    image.paint(face->recording().operations(), places, sprites());
    for (const PixelRect &part : image.changedParts())
        changed.insert(changed.end(), {part.x, part.y, part.width, part.height});
    changed[0] = static_cast<int>(image.changedParts().size());
    return emscripten::val(emscripten::typed_memory_view(changed.size(), changed.data()));
}

// The window's image, RGBA rows, valid until the next call.
emscripten::val imagePixels(const std::string &window)
{
    PixelImage &image = images()[window];
    return emscripten::val(emscripten::typed_memory_view(std::size_t(image.width()) * std::size_t(image.height()) * 4,
                                                         image.data()));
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
    emscripten::function("stateChanges", &stateChanges);
    emscripten::function("timerInterval", &timerInterval);
    emscripten::function("spritePixels", &spritePixels);
    emscripten::function("forgetSprites", &forgetSprites);
    emscripten::function("textPlaces", &textPlaces);
    emscripten::function("placeSlots", &placeSlots);
    emscripten::function("paintImage", &paintImage);
    emscripten::function("imagePixels", &imagePixels);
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
