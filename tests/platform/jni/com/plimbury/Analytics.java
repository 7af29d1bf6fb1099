package com.plimbury;

/** Stands in for the analytics class. */
public class Analytics {
    static void initialize(String activity) { Calls.note("initialize", activity); }
    static void setCurrentScreen(String name, String type) { Calls.note("setCurrentScreen", name, type); }
    static void logEvent(String name) { Calls.note("logEvent", name); }
}
