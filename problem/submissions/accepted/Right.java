// Right, as a Java contestant who reads a long line writes it: the line
// read with a BufferedReader, and the open brackets kept on an ArrayDeque.
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.util.ArrayDeque;
import java.util.Deque;

public class Right {
    static boolean isNested(String text) {
        Deque<Character> open = new ArrayDeque<>();
        for (char c : text.toCharArray()) {
            if (c == '(' || c == '[' || c == '{') {
                open.push(c);
                continue;
            }
            char opener = c == ')' ? '(' : c == ']' ? '[' : '{';
            if (open.isEmpty() || open.pop() != opener) {
                return false;
            }
        }
        return open.isEmpty();
    }

    public static void main(String[] args) throws IOException {
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
        String line = in.readLine();
        System.out.println(isNested(line == null ? "" : line) ? "O" : "X");
    }
}
