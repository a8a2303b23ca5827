#pragma once
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Shows a window and waits until it is on screen, where a pupil would use it; a window that never
// gets there fails the test.
inline void showExposed(QWidget* window)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString();
}
