// The controller's life against the SDK's callback threads. Every event the
// SDK delivers is counted while it runs in the component; deleting the
// controller first withdraws it from new events and waits, for a bounded
// time, until the events in flight have left. A deletion asked for on a
// thread that is itself handling an event is completed when that event's
// handling returns.
#pragma once

class CAudioCtrl;

class CAudioCtrlEventGuard {
public:
    enum Withdrawal {
        WITHDRAWN,       // no event is in flight: the controller may be freed now
        DELETE_DEFERRED, // freed by the last event in flight when it leaves
        STILL_IN_USE,    // events did not leave in time: the controller must not be freed
    };

    // Makes the controller the global one, replacing any earlier one.
    static void Publish(CAudioCtrl* pCtrl);
    // Clears the global controller while it is this one.
    static void Unpublish(CAudioCtrl* pCtrl);

    // One SDK event in the component, for the object's lifetime: it holds
    // the global controller of its start (null when none) alive.
    class Event {
    public:
        Event();
        ~Event();
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
        CAudioCtrl* Controller() const { return m_pCtrl; }

    private:
        CAudioCtrl* m_pCtrl;
    };

    // True on a thread that is inside the SDK's callback into the component.
    static bool InsideCallback();

    // Clears the global controller (while it is this one) and waits for the
    // events in flight on other threads.
    static Withdrawal Withdraw(CAudioCtrl* pCtrl);
};
