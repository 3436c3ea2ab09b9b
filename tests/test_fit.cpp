// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards what a player sees at the font and palette the desktop hands the
// game: every text of both windows whole (labels, buttons, each entry of a
// list closed and open, the widest word of each length in both boxes), the
// controls where the 96-dpi design puts them, only larger; Enter starting a
// game from every list; a focus ring on every control and a text box edge at
// 3:1 in light, dark and high-contrast palettes; and the desktop's palette in
// every window, message boxes included. Run offscreen it tries a table of
// fonts; run under a desktop's settings (desktop_env.sh) the desktop's own
// font comes first.
#include "adapt.h"
#include "contrast.h"
#include "qtmessages.h"
#include "session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Each control's rectangle at 96 dpi, in pixels (the design's twips / 15).
struct Placed {
    const char* name;
    QRect at96;
};
const Placed optionsGrid[] = {
    {"LblLength", {16, 16, 81, 17}},  {"cmbLength", {16, 72, 137, 21}},
    {"LblDazod", {168, 16, 137, 41}}, {"cmbNumber", {168, 64, 137, 21}},
    {"LblTime", {16, 104, 81, 41}},   {"CmbTime", {16, 152, 137, 21}},
    {"cmdStart", {168, 136, 57, 57}},
};
const Placed gameGrid[] = {
    {"lblWord", {16, 16, 81, 41}},    {"txtScrambled", {16, 64, 81, 33}},
    {"LblAnswer", {104, 16, 81, 33}}, {"txtAnswer", {112, 64, 81, 33}},
    {"cmdAnswer", {80, 112, 81, 33}},
};
const QSize client96(312, 213);

// The widest word of each length: every letter a list may hold repeated,
// and the widest word of the shipped list of that length.
QStringList widestWords(const QFont& font, int length) {
    const QFontMetricsF metrics(font);
    QStringList words;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        words << QString(length, QChar(c));
    for (char16_t c = 0xdf; c <= 0xff; ++c)
        if (c != 0xf7)
            words << QString(length, QChar(c));
    QFile list(QStringLiteral(ZD_LISTS_DIR "/%1.dat").arg(length));
    if (list.open(QIODevice::ReadOnly)) {
        QString widest;
        for (const QByteArray& line : list.readAll().split('\n'))
            if (metrics.horizontalAdvance(QString::fromUtf8(line)) >
                metrics.horizontalAdvance(widest))
                widest = QString::fromUtf8(line);
        words << widest;
    }
    return words;
}

// The text a closed list shows must not run past its edit field.
int listShortfall(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int worst = 0;
    for (int i = 0; i < list->count(); ++i)
        worst = std::max(worst, list->fontMetrics().horizontalAdvance(list->itemText(i)) + 2 -
                                    field.width());
    return std::max(worst, list->fontMetrics().height() - field.height());
}

// A box shows the whole word when, with the caret after its last letter,
// the first letter is still at its start and the last before its end.
bool showsWhole(QLineEdit* box, const QString& word) {
    box->setText(word);
    box->setCursorPosition(int(word.size()));
    box->grab();
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const int y = box->height() / 2;
    return box->cursorPositionAt(QPoint(contents.left() + 3, y)) == 0 &&
           box->cursorPositionAt(QPoint(contents.right() - 3, y)) == word.size();
}

QColor at(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

// What the widget shows, a pixel of the image to each of its own pixels
// however many the screen has. On a real display it is a screenshot: the
// window's pixels as the X server holds them.
QImage shot(QWidget* w) {
    if (QGuiApplication::platformName() == u"offscreen")
        return w->grab().toImage().scaled(w->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QWidget* window = w->window();
    window->repaint();
    QCoreApplication::processEvents();
    QTest::qWait(20); // the X server has the pixels once Qt has flushed them
    const QImage whole = w->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return whole.copy(QRect(w->mapTo(window, QPoint()), w->size()));
}

// The ring's two lines, along the top and the bottom, against the face just
// inside it.
double ringAgainstFace(const QImage& focused) {
    const int w = focused.width(), h = focused.height();
    double worst = 21;
    for (int x = 4; x < w - 4; ++x)
        for (int y : {2, 3, h - 4, h - 3}) {
            const int inside = y < h / 2 ? 5 : h - 6;
            worst = std::min(worst, contrast::ratio(at(focused, {x, y}), at(focused, {x, inside})));
        }
    return worst;
}

// A small button's caption comes close to the top and bottom of the ring:
// its left side against the face just inside it.
double ringBesideCaption(const QImage& focused) {
    double worst = 21;
    for (int y = 5; y < focused.height() - 5; ++y)
        for (int x : {2, 3})
            worst = std::min(worst, contrast::ratio(at(focused, {x, y}), at(focused, {5, y})));
    return worst;
}

// The palettes a desktop hands a program: Qt's light one, GNOME's dark one
// (as Qt's gtk3 theme gives it), and a black high-contrast scheme.
QPalette named(const QString& name) {
    QPalette p =
        std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))->standardPalette();
    if (name == u"light")
        return p;
    const auto set = [&p](QPalette::ColorRole role, const char* colour) {
        p.setColor(QPalette::All, role, QColor(QLatin1String(colour)));
    };
    if (name == u"dark") {
        set(QPalette::Window, "#323232");
        set(QPalette::Base, "#242424");
        set(QPalette::Button, "#353535");
        set(QPalette::Text, "#f0f0f0");
        set(QPalette::WindowText, "#f0f0f0");
        set(QPalette::ButtonText, "#f0f0f0");
        set(QPalette::Mid, "#2a2a2a");
        set(QPalette::Dark, "#232323");
        set(QPalette::Highlight, "#308cc6");
    } else {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Mid,
                          QPalette::Dark, QPalette::Light, QPalette::Midlight, QPalette::Shadow})
            p.setColor(QPalette::All, role, Qt::black);
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(QPalette::All, role, Qt::white);
        set(QPalette::Highlight, "#1aebff");
    }
    return p;
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void textWhole_data();
    void textWhole();
    void growsWithTheFont();
    void longerWordShrinksOnlyItself();
    void enterStartsGame_data();
    void enterStartsGame();
    void focusAndEdges_data();
    void focusAndEdges();
    void textClearOfTheRing();
    void desktopPaletteEverywhere();

private:
    void checkGrid(QWidget* window, const Placed* begin, const Placed* end);
    QFont m_desktop;
    FakeFaults m_faults;
};

void TestFit::initTestCase() {
    m_desktop = QApplication::font();
    desktop::adapt(*qApp, m_faults);
    qInfo("platform %s, style %s, font %s", qPrintable(QGuiApplication::platformName()),
          qPrintable(QApplication::style()->name()), qPrintable(m_desktop.toString()));
}

void TestFit::textWhole_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("desktop") << m_desktop;
    if (QGuiApplication::platformName() != u"offscreen")
        return;
    const auto font = [](const char* family, qreal points) {
        QFont f(QString::fromLatin1(family));
        f.setPointSizeF(points);
        return f;
    };
    QTest::newRow("DejaVu Sans 9") << font("DejaVu Sans", 9);
    QTest::newRow("DejaVu Sans 14") << font("DejaVu Sans", 14);
    QTest::newRow("DejaVu Sans 13.5 (9 at 144 dpi)") << font("DejaVu Sans", 13.5);
    if (QFontDatabase::hasFamily(QStringLiteral("Cantarell"))) {
        QTest::newRow("Cantarell 11") << font("Cantarell", 11);
        QTest::newRow("Cantarell 16") << font("Cantarell", 16);
    }
}

void TestFit::checkGrid(QWidget* window, const Placed* begin, const Placed* end) {
    const double scale = window->width() / double(client96.width());
    QVERIFY2(scale >= 1, "smaller than at 96 dpi");
    QCOMPARE(window->minimumSize(), window->maximumSize()); // not resizable
    QVERIFY(std::abs(window->height() - client96.height() * scale) <= 1);
    for (const Placed* p = begin; p != end; ++p) {
        auto* control = window->findChild<QWidget*>(QLatin1String(p->name));
        QVERIFY(control);
        const QRect r = control->geometry();
        const QRect want(QPoint(int(std::lround(p->at96.left() * scale)),
                                int(std::lround(p->at96.top() * scale))),
                         QPoint(int(std::lround((p->at96.right() + 1) * scale)) - 1,
                                int(std::lround((p->at96.bottom() + 1) * scale)) - 1));
        QVERIFY2((r.topLeft() - want.topLeft()).manhattanLength() <= 2 &&
                     std::abs(r.width() - want.width()) <= 2 &&
                     std::abs(r.height() - want.height()) <= 2,
                 p->name);
    }
}

void TestFit::textWhole() {
    QFETCH(QFont, font);
    QApplication::setFont(font);
    Session s;
    QVERIFY(s.startWithEnter());
    Form2* game = s.game();
    QVERIFY(QTest::qWaitForWindowExposed(game));

    checkGrid(&s.options, std::begin(optionsGrid), std::end(optionsGrid));
    checkGrid(game, std::begin(gameGrid), std::end(gameGrid));

    for (QWidget* window : {static_cast<QWidget*>(&s.options), static_cast<QWidget*>(game)}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QFontMetrics m = label->fontMetrics();
            for (const QString& word : label->text().split(u' '))
                QVERIFY2(m.horizontalAdvance(word) <= label->width(), qPrintable(word));
            const int needs = label->wordWrap() ? label->heightForWidth(label->width())
                                                : label->sizeHint().height();
            QVERIFY2(needs <= label->height(), qPrintable(label->text()));
            if (!label->wordWrap())
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        }
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            QVERIFY2(listShortfall(list) <= 0, qPrintable(list->objectName()));
            list->showPopup();
            QAbstractItemView* view = list->view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            for (int i = 0; i < list->count(); ++i) {
                const QModelIndex index = view->model()->index(i, 0);
                QVERIFY2(view->visualRect(index).width() >= view->sizeHintForIndex(index).width(),
                         qPrintable(list->itemText(i)));
            }
            QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
            list->hidePopup();
        }
    }

    auto* start = s.options.findChild<QPushButton*>("cmdStart");
    QStyleOptionButton option;
    option.initFrom(start);
    const QRect caption =
        start->style()->subElementRect(QStyle::SE_PushButtonContents, &option, start);
    const QRect lines = start->fontMetrics().boundingRect(
        caption, Qt::AlignCenter | Qt::TextWordWrap, start->text());
    QVERIFY2(caption.contains(lines), "Start Game runs past its button");
    auto* answer = game->findChild<QPushButton*>("cmdAnswer");
    QVERIFY(answer->sizeHint().width() <= answer->width());
    QVERIFY(answer->sizeHint().height() <= answer->height());

    // The scrambled box keeps the window's font: it need not shrink to fit.
    const QFont boxFont = game->font();
    for (int length = 4; length <= 10; ++length)
        for (const QString& word : widestWords(boxFont, length))
            for (const char* name : {"txtScrambled", "txtAnswer"}) {
                QLineEdit* box = s.box(name);
                QVERIFY2(
                    showsWhole(box, word),
                    qPrintable(QStringLiteral("%1 scrolls in %2").arg(word, QLatin1String(name))));
                QCOMPARE(box->font(), boxFont);
            }
    QApplication::setFont(m_desktop);
}

// A font the desktop changes while the game runs grows the windows at once,
// and they stay fixed at their new size.
void TestFit::growsWithTheFont() {
    Session s;
    const QSize before = s.options.size();
    QFont large = m_desktop;
    large.setPointSizeF(std::max(m_desktop.pointSizeF(), 9.0) * 2);
    QApplication::setFont(large);
    QTRY_VERIFY(s.options.width() > before.width());
    QCOMPARE(s.options.minimumSize(), s.options.maximumSize());
    for (QComboBox* list : s.options.findChildren<QComboBox*>())
        QVERIFY2(listShortfall(list) <= 0, qPrintable(list->objectName()));
    QApplication::setFont(m_desktop);
    QTRY_COMPARE(s.options.size(), before);
}

// A word of a player's own list longer than any category shows whole in a
// smaller font; the next word has the window's font again, whatever font the
// window is given later.
void TestFit::longerWordShrinksOnlyItself() {
    Session s;
    QVERIFY(s.startWithEnter());
    Form2* game = s.game();
    QLineEdit* box = s.box("txtScrambled");
    game->setText(GameView::Box::Scrambled, QString(16, u'm').toStdU32String());
    QVERIFY(box->font().pointSizeF() < game->font().pointSizeF());
    game->setText(GameView::Box::Scrambled, QString(10, u'm').toStdU32String());
    QCOMPARE(box->font(), game->font());
    QVERIFY(showsWhole(box, QString(10, u'm')));
    // and follows the window's font when the desktop changes it
    QFont large = m_desktop;
    large.setPointSizeF(std::max(m_desktop.pointSizeF(), 9.0) * 1.5);
    QApplication::setFont(large);
    QCOMPARE(box->font(), game->font());
    QTRY_VERIFY(showsWhole(box, QString(10, u'm')));
    QApplication::setFont(m_desktop);
}

void TestFit::enterStartsGame_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("length list, Return") << "cmbLength" << int(Qt::Key_Return);
    QTest::newRow("number list, Return") << "cmbNumber" << int(Qt::Key_Return);
    QTest::newRow("time list, keypad Enter") << "CmbTime" << int(Qt::Key_Enter);
}

// Under GNOME's and Xfce's themes Qt's list opened on Enter instead.
void TestFit::enterStartsGame() {
    QFETCH(QString, control);
    QFETCH(int, key);
    Session s;
    QComboBox* list = s.list(qPrintable(control));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down); // Up and Down still change the entry
    QCOMPARE(list->currentIndex(), 1);
    QTest::keyClick(list, Qt::Key_Up); // the fixture has only the 4-letter list
    QCOMPARE(list->currentIndex(), 0);
    QTest::keyClick(list, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY2(!list->view()->isVisible(), "Enter opened the list");
    QVERIFY(s.game() && s.game()->isVisible());
    s.game()->hideGame();
    s.options.show();
    QTest::keyClick(list, Qt::Key_F4); // F4 and Alt+Down still open it
    QVERIFY(list->view()->isVisible());
    list->hidePopup();
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(list->view()->isVisible());
    list->hidePopup();
}

void TestFit::focusAndEdges_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("desktop") << QString();
    // A style may paint its own colours, whatever the palette says.
    if (QGuiApplication::platformName() != u"offscreen")
        return;
    for (const char* name : {"light", "dark", "high contrast"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The ring: two pixels on the control's face, inside the style's edge. Every
// ring pixel against the same pixel unfocused and against the face just
// inside it.
void TestFit::focusAndEdges() {
    QFETCH(QString, palette);
    const QPalette usual = QApplication::palette();
    if (!palette.isEmpty())
        QApplication::setPalette(named(palette));
    Session s;
    QVERIFY(s.startWithEnter());
    const auto check = [](QWidget* control, QWidget* other) {
        control->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(control->window()));
        control->setFocus();
        const QImage focused = shot(control);
        other->setFocus();
        const QImage plain = shot(control);
        const int w = focused.width(), h = focused.height();
        double worstChange = 21;
        for (int x = 4; x < w - 4; ++x)
            for (int y : {2, 3, h - 4, h - 3})
                worstChange =
                    std::min(worstChange, contrast::ratio(at(focused, {x, y}), at(plain, {x, y})));
        const double worstInside = ringAgainstFace(focused);
        QVERIFY2(worstChange >= 3, qPrintable(QStringLiteral("%1: ring %2:1 against unfocused")
                                                  .arg(control->objectName())
                                                  .arg(worstChange)));
        QVERIFY2(worstInside >= 3, qPrintable(QStringLiteral("%1: ring %2:1 against its face")
                                                  .arg(control->objectName())
                                                  .arg(worstInside)));
    };
    auto* start = s.options.findChild<QPushButton*>("cmdStart");
    Form2* game = s.game();
    check(s.box("txtScrambled"), s.box("txtAnswer"));
    check(s.box("txtAnswer"), s.box("txtScrambled"));
    check(game->findChild<QPushButton*>("cmdAnswer"), s.box("txtAnswer"));
    game->hideGame();
    s.options.show();
    check(s.list("cmbLength"), start);
    check(start, s.list("cmbLength"));

    // The edge: somewhere in the box's outer three pixels, 3:1 against the
    // window beside it, all along its top and bottom.
    game->showGame();
    s.box("txtAnswer")->setFocus();
    const QImage window = shot(game);
    QLineEdit* box = s.box("txtScrambled");
    const QRect r = box->geometry();
    double worst = 21;
    for (int x = r.left() + 4; x < r.right() - 4; ++x)
        for (auto [outside, step] : {std::pair(r.top() - 1, 1), std::pair(r.bottom() + 1, -1)}) {
            const QColor beside = at(window, {x, outside});
            double best = 1;
            for (int d = 1; d <= 3; ++d)
                best = std::max(best, contrast::ratio(beside, at(window, {x, outside + d * step})));
            worst = std::min(worst, best);
        }
    QVERIFY2(worst >= 3, qPrintable(QStringLiteral("text box edge %1:1").arg(worst)));
    if (!palette.isEmpty())
        QApplication::setPalette(usual);
}

// Under Fusion a box's first letter sat on the ring. The two columns just
// inside the ring's lines (2 and 3 pixels in) on either side show nothing of
// a focused control's text: they are as they are with no text, unfocused.
void TestFit::textClearOfTheRing() {
    Session s;
    QVERIFY(s.startWithEnter());
    const auto check = [](QWidget* control, QWidget* other, const std::function<void(bool)>& text) {
        control->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(control->window()));
        text(false);
        other->setFocus();
        const QImage bare = shot(control);
        text(true);
        control->setFocus();
        const QImage shown = shot(control);
        double most = 1;
        for (int x : {4, 5, shown.width() - 6, shown.width() - 5})
            for (int y = 4; y < shown.height() - 4; ++y)
                most = std::max(most, contrast::ratio(at(shown, {x, y}), at(bare, {x, y})));
        QVERIFY2(most < 1.1, qPrintable(QStringLiteral("%1: its text on the ring (%2:1)")
                                            .arg(control->objectName())
                                            .arg(most)));
    };
    for (auto [name, other] :
         {std::pair("txtScrambled", "txtAnswer"), std::pair("txtAnswer", "txtScrambled")}) {
        QLineEdit* box = s.box(name);
        // The widest letter, and one whose ink starts at its very left.
        check(box, s.box(other), [box](bool shown) { box->setText(shown ? "wwww" : ""); });
    }
    s.game()->hideGame();
    s.options.show();
    auto* start = s.options.findChild<QPushButton*>("cmdStart");
    for (const char* name : {"cmbLength", "cmbNumber", "CmbTime"}) {
        QComboBox* list = s.list(name);
        check(list, start, [list](bool shown) { list->setCurrentIndex(shown ? 0 : -1); });
    }
}

// The palette the desktop gives reaches both windows and a message box alike
// (whose focused button has the ring),
// and it is dark where the desktop is (ZD_EXPECT_DARK), of high contrast
// where it asks for that (ZD_EXPECT_CONTRAST).
void TestFit::desktopPaletteEverywhere() {
    const QColor window = QApplication::palette().color(QPalette::Window);
    Session s;
    const auto looks = [&window](QWidget* w) {
        return contrast::ratio(shot(w).pixelColor(2, w->height() / 2), window) < 1.2;
    };
    // Each window is shot while it is the one shown: under X a shot is read
    // off the screen, and a busy server may show a window a moment late.
    QTRY_VERIFY_WITH_TIMEOUT(looks(&s.options), 5000);
    QVERIFY(s.startWithEnter());
    QTRY_VERIFY_WITH_TIMEOUT(looks(s.game()), 5000);
    QtMessages messages([&s] { return s.game(); });
    bool shown = false;
    QColor inBox;
    bool okFocused = false;
    double okRing = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = true;
        // Its button focused, with the ring; the window manager's activation
        // can come a moment before Qt hands the box's focus to the button.
        // Under X the box is shot only then: a box not yet mapped shows, in
        // a grab of the screen, the game window under it.
        box->activateWindow();
        auto* ok = box->findChild<QPushButton*>();
        okFocused = QTest::qWaitForWindowActive(box) && ok &&
                    QTest::qWaitFor([ok] { return ok->hasFocus(); });
        if (okFocused) {
            inBox = shot(box).pixelColor(2, box->height() / 2);
            okRing = ringBesideCaption(shot(ok));
        }
        box->accept();
    });
    messages.showMessage(U"that is correct", U"Correct", MessageKind::Ok);
    QVERIFY2(shown, "no message box");
    QVERIFY2(okFocused, "the message's OK button never took the focus");
    QVERIFY2(okRing >= 3, qPrintable(QStringLiteral("OK's ring %1:1").arg(okRing)));
    QVERIFY2(contrast::ratio(inBox, window) < 1.2, qPrintable(inBox.name()));
    if (qEnvironmentVariableIsSet("ZD_EXPECT_DARK"))
        QVERIFY2(contrast::ratio(window, Qt::black) < 3, qPrintable(window.name()));
    if (qEnvironmentVariableIsSet("ZD_EXPECT_CONTRAST"))
        QVERIFY(contrast::ratio(window, QApplication::palette().color(QPalette::WindowText)) >= 15);
}

QTEST_MAIN(TestFit)
#include "test_fit.moc"
