// Wrong: splits the line into one-letter strings and compares them with ==,
// which compares the objects, not their letters, so no bracket is ever
// taken for an opening one and every answer is X.
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.util.ArrayDeque;
import java.util.Deque;

public class CompareStrings {
    public static void main(String[] args) throws IOException {
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
        String line = in.readLine();
        Deque<String> open = new ArrayDeque<>();
        boolean nested = true;
        for (String c : (line == null ? "" : line).split("")) {
            if (c == "(" || c == "[" || c == "{") {
                open.push(c);
                continue;
            }
            String opener = c.equals(")") ? "(" : c.equals("]") ? "[" : "{";
            if (open.isEmpty() || !open.pop().equals(opener)) {
                nested = false;
                break;
            }
        }
        System.out.println(nested && open.isEmpty() ? "O" : "X");
    }
}
