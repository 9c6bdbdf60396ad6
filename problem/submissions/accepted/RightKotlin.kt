// Right, as a Kotlin contestant writes it: the line read with readLine(),
// and the open brackets kept in an array as long as the line.
fun main() {
    val line = readLine() ?: ""
    val open = CharArray(line.length)
    var top = 0
    for (c in line) {
        if (c == '(' || c == '[' || c == '{') {
            open[top++] = c
            continue
        }
        val opener = when (c) {
            ')' -> '('
            ']' -> '['
            else -> '{'
        }
        if (top == 0 || open[top - 1] != opener) {
            println("X")
            return
        }
        top--
    }
    println(if (top == 0) "O" else "X")
}
