// Too slow: keeps the open brackets in a String, which is immutable, so every
// push and every pop makes a new copy of the whole stack, and the time grows
// with the square of the string's length.
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;

public class CopyStack {
    public static void main(String[] args) throws IOException {
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
        String line = in.readLine();
        String stack = "";
        boolean nested = true;
        for (char c : (line == null ? "" : line).toCharArray()) {
            if (c == '(' || c == '[' || c == '{') {
                stack = stack + c;
                continue;
            }
            char opener = c == ')' ? '(' : c == ']' ? '[' : '{';
            if (stack.isEmpty() || stack.charAt(stack.length() - 1) != opener) {
                nested = false;
                break;
            }
            stack = stack.substring(0, stack.length() - 1);
        }
        System.out.println(nested && stack.isEmpty() ? "O" : "X");
    }
}
