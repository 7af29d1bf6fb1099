package com.plimbury;

import java.util.*;
import java.util.stream.*;

/** What the stand-ins were told, and what they answer. A question without an answer gets null. */
public class Calls {
    public static final List<String> told = new ArrayList<>();
    public static Map<String, String> answers = Map.of();

    public static void note(Object... words) {
        told.add(Stream.of(words).map(String::valueOf).collect(Collectors.joining(" ")));
    }

    public static String answer(String question) {
        return answers.get(question);
    }
}
