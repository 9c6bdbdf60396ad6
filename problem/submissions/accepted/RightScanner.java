// Right, as many Java contestants write it: the line read with a Scanner,
// slower than a BufferedReader but well inside the limit, and the open
// brackets kept on an ArrayDeque.
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.Scanner;

public class RightScanner {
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

    public static void main(String[] args) {
        Scanner in = new Scanner(System.in);
        String line = in.hasNext() ? in.next() : "";
        System.out.println(isNested(line) ? "O" : "X");
    }
}
