// Right, as most Go contestants write it: the string read with fmt.Scan,
// which reads a byte at a time and is slow, and the open brackets kept on a
// slice.
package main

import "fmt"

func main() {
	var text string
	fmt.Scan(&text)
	open := make([]byte, 0, len(text))
	for i := 0; i < len(text); i++ {
		c := text[i]
		if c == '(' || c == '[' || c == '{' {
			open = append(open, c)
			continue
		}
		opener := byte('{')
		if c == ')' {
			opener = '('
		} else if c == ']' {
			opener = '['
		}
		if len(open) == 0 || open[len(open)-1] != opener {
			fmt.Println("X")
			return
		}
		open = open[:len(open)-1]
	}
	if len(open) == 0 {
		fmt.Println("O")
	} else {
		fmt.Println("X")
	}
}
