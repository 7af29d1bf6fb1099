package com.plimbury;

/** Stands in for the host activity. */
public class AppActivity {
    static void Review_Popup() { Calls.note("Review_Popup"); }
    static void vibrate(int duration) { Calls.note("vibrate", duration); }
    static void Screen_View_Name(String name) { Calls.note("Screen_View_Name", name); }
    static void AppOpenMethod() { Calls.note("AppOpenMethod"); }
    static void popup1() { Calls.note("popup1"); }
    static void firebaseEvent(String name) { Calls.note("firebaseEvent", name); }
    static String CheckConsent() { return Calls.answer("CheckConsent"); }
    static String Show_Level_call(int index) { return Calls.answer("Show_Level_call " + index); }
    static void throwing() { throw new IllegalStateException(); }
}
