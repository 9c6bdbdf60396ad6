// Right, as a Go contestant who reads a long line writes it: the line read
// through a bufio.Reader, and the open brackets kept on a slice.
package main

import (
	"bufio"
	"fmt"
	"os"
	"strings"
)

func main() {
	line, _ := bufio.NewReader(os.Stdin).ReadString('\n')
	text := strings.TrimRight(line, "\r\n")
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
