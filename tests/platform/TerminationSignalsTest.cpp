/*
 * Raises real SIGTERM and SIGHUP and checks that each arrives as a Qt signal through the event
 * loop, and that destroying the object restores the default actions.
 */
#include "platform/desktop/TerminationSignals.h"

#include <QSignalSpy>

#include <csignal>
#include <gtest/gtest.h>

TEST(TerminationSignals, TermAndHangUpArriveInTheEventLoop)
{
    {
        TerminationSignals termination;
        QSignalSpy requests(&termination, &TerminationSignals::terminationRequested);
        std::raise(SIGTERM);
        ASSERT_TRUE(requests.wait(5000));
        std::raise(SIGHUP);
        ASSERT_TRUE(requests.wait(5000));
        EXPECT_EQ(requests.size(), 2);
    }
    for (int signal : {SIGTERM, SIGHUP}) {
        // A null new action only queries the current one.
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL);
    }
}
