// Right, but read with fmt.Scan, as many Go contestants read: it makes a
// system call a byte, so the longest string takes most of the time limit
// on one machine and more than all of it on another. It may get either
// verdict, accepted or time limit exceeded.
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
