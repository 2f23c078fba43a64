#include "studyfixture.h"

#include "core/sharedstate.h"

#include <QTest>
#include <QTimer>

StudyFixture::StudyFixture()
    : m_app(std::make_unique<Kestrava>())
{
    EP = SharedState{};
    m_app->start();
    m_app->loadWindows();
}

StudyFixture::~StudyFixture() = default;

bool StudyFixture::click(QWidget &window, const QString &button, int times)
{
    auto *b = window.findChild<QPushButton *>(button);
    if (!b || !b->isVisibleTo(&window) || !b->isEnabled())
        return false;
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(b, Qt::LeftButton);
    return true;
}
