// Wrong: counts each kind of bracket, and takes a string for nested where no
// count ever falls below zero and each ends at zero, so kinds that cross,
// as in "([)]", pass.
fun main() {
    val line = readLine() ?: ""
    val counts = IntArray(3)
    for (c in line) {
        val kind = "([{".indexOf(c).let { if (it >= 0) it else ")]}".indexOf(c) }
        counts[kind] += if (c == '(' || c == '[' || c == '{') 1 else -1
        if (counts[kind] < 0) {
            println("X")
            return
        }
    }
    println(if (counts.all { it == 0 }) "O" else "X")
}
