package com.plimbury;

/** Stands in for the connectivity helper. */
public class Connectivity {
    static boolean isConnectedToInternet() { return "YES".equals(Calls.answer("isConnectedToInternet")); }
}
