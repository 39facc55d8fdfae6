#!/usr/bin/env python3
"""Refuses a write through the one writing whose failure nobody hears.

Every file the programs write goes through the one writing
(src/platform/text/EscritorArquivo.h; check-leituras-objetos.py refuses an
object that opens a file any other way). The writing says a failure only
to its caller: text::GravaArquivo returns false with the failure in its
words, and text::EscritorArquivo's Conclui does the same. A caller that
drops that result tells the user a file was written when it was not, or
tells nothing. This check finds every call of the one writing in the tree
and refuses one whose result is dropped: the call standing as a statement
by itself (after ";", "{", "}", "else", "do", or after the ")" of an "if",
a "for" or a cast to void). A call whose result is tested, returned, kept,
or handed on passes.

The compiler refuses most of the rest: the writing's results are marked
[[nodiscard]] and the build makes a dropped one an error, whatever name,
alias, macro or reference the call goes through. This check refuses the
ways around the compiler too: a cast to void (as "(void)" or
"static_cast<void>"), std::ignore given the result, a [[maybe_unused]]
variable keeping it, a result or'ed with true or and'ed with false, an "if"
on the result whose branch is empty, and the writing's address taken (a
pointer calls it without the mark).

A call may drop its result when a comment on its line or the line above
says why: "gravação sem aviso: <reason>". A marker without a reason is
refused, as is one with no call of the writing on its line or the next.

Usage: check-gravacoes.py [SOURCE_ROOT]

SOURCE_ROOT is the src folder (default: the one beside this script's
folder). Exit status 0 when every call is heard, 1 otherwise.
"""

import os
import re
import sys

# The one writing itself, relative to SOURCE_ROOT.
PROPRIOS = (
    "platform/text/EscritorArquivo.h",
    "platform/text/EscritorArquivo.cpp",
)

EXTENSOES = (".cpp", ".h", ".hpp", ".cc")

GRAVA = re.compile(r"(?:::)?\btext\s*::\s*GravaArquivo\s*\(")
# Conclui of an object of a source that uses the writing's class.
CONCLUI = re.compile(r"[A-Za-z_][\w]*(?:\s*(?:\.|->)\s*[A-Za-z_]\w*)*\s*(?:\.|->)\s*Conclui\s*\(\s*\)")
MARCA = re.compile(r"//\s*gravação sem aviso\s*:(?P<motivo>[^\n]*)")

MOTIVO = "the result of the one writing dropped: a failure to write would go unsaid"
ENDERECO = "the one writing's address taken: a call through it drops the result unseen"
# What sets a result aside as it is given (before the call, in its
# statement) or makes it count for nothing (after the call).
ANTES = re.compile(r"(?:\bstatic_cast\s*<\s*void\s*>\s*\(\s*|\bstd\s*::\s*ignore\s*=\s*|"
                   r"\[\[\s*maybe_unused\s*\]\][^;{}]*=\s*)$")
DEPOIS = re.compile(r"^\s*(?:\|\|\s*(?:true|1)\b|&&\s*(?:false|0)\b)")
# The "if" whose whole condition is the call, its branch empty.
IF_VAZIO = re.compile(r"\bif\s*\(\s*!?\s*$")
RAMO_VAZIO = re.compile(r"^\s*\)\s*(?:;|\{\s*\})")
ENDERECO_DE = re.compile(r"&\s*(?:::)?\s*(?:text\s*::\s*)?(?:GravaArquivo\b|(?:text\s*::\s*)?EscritorArquivo\s*::\s*Conclui\b)")
SEM_MOTIVO = "a marker \"gravação sem aviso:\" without its reason"
SOLTA = "a marker \"gravação sem aviso:\" with no call of the one writing on its line or the next"


def separador(texto, i):
    """Whether the quote at i separates the digits of a number (10'000)."""
    k = i - 1
    while k >= 0 and (texto[k].isalnum() or texto[k] in "'."):
        k -= 1
    return k + 1 < i and texto[k + 1].isdigit()


def sem_comentarios(texto):
    """The text with comments and literals blanked, line breaks kept."""
    out = []
    i, n = 0, len(texto)
    while i < n:
        c = texto[i]
        if texto.startswith("//", i):
            j = texto.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in texto[i:j]))
            i = j
        elif c == 'R' and texto.startswith('R"', i) and (i == 0 or not (texto[i - 1].isalnum() or texto[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', texto[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            fim = ")" + m.group(1) + '"'
            j = texto.find(fim, i + m.end())
            j = n if j < 0 else j + len(fim)
            out.append("".join("\n" if ch == "\n" else " " for ch in texto[i:j]))
            i = j
        elif c == "'" and separador(texto, i):
            out.append(c)
            i += 1
        elif c in "\"'":
            # A literal ends at its quote; one left open, at its line's end.
            j = i + 1
            while j < n and texto[j] != c and texto[j] != "\n":
                j += 2 if texto[j] == "\\" and j + 1 < n and texto[j + 1] != "\n" else 1
            fechada = j < n and texto[j] == c
            out.append(c + " " * (j - i - 1) + c if fechada else " " * (j - i))
            i = j + 1 if fechada else j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def solta(limpo, inicio):
    """Whether the expression starting at inicio stands as a statement."""
    j = inicio - 1
    while j >= 0 and limpo[j].isspace():
        j -= 1
    if j < 0:
        return True
    c = limpo[j]
    if c in ";{}":
        return True
    if c == ")":
        # After the header of an if/for/while, or a cast to void.
        return True
    if c.isalnum() or c == "_":
        k = j
        while k >= 0 and (limpo[k].isalnum() or limpo[k] == "_"):
            k -= 1
        return limpo[k + 1 : j + 1] in ("else", "do")
    return False


def fim_da_chamada(limpo, abre):
    """The index just past the parenthesis closing the one at abre."""
    nivel, i = 0, abre
    while i < len(limpo):
        if limpo[i] == "(":
            nivel += 1
        elif limpo[i] == ")":
            nivel -= 1
            if nivel == 0:
                return i + 1
        i += 1
    return len(limpo)


def posta_de_lado(limpo, inicio, fim):
    """Whether the result of the call from inicio to fim is set aside or
    made to count for nothing."""
    inicio_da_linha = max(limpo.rfind(";", 0, inicio), limpo.rfind("{", 0, inicio), limpo.rfind("}", 0, inicio)) + 1
    antes = limpo[inicio_da_linha:inicio]
    if ANTES.search(antes):
        return True
    if DEPOIS.match(limpo[fim:]):
        return True
    return bool(IF_VAZIO.search(antes) and RAMO_VAZIO.match(limpo[fim:]))


def linha_de(texto, pos):
    return texto.count("\n", 0, pos) + 1


def confere_arquivo(caminho, nome):
    with open(caminho, encoding="utf-8", errors="replace") as f:
        texto = f.read()
    limpo = sem_comentarios(texto)
    linhas = texto.split("\n")
    marcas = {}
    recusas = []
    for numero, linha in enumerate(linhas, 1):
        m = MARCA.search(linha)
        if m:
            marcas[numero] = m.group("motivo").strip()
    chamadas = []
    for m in GRAVA.finditer(limpo):
        chamadas.append((m.start(), fim_da_chamada(limpo, m.end() - 1)))
    if "EscritorArquivo" in limpo:
        for m in CONCLUI.finditer(limpo):
            chamadas.append((m.start(), m.end()))
    for m in ENDERECO_DE.finditer(limpo):
        numero = linha_de(limpo, m.start())
        marca = numero if numero in marcas else (numero - 1 if numero - 1 in marcas else None)
        if marca is not None:
            usadas.add(marca)
            if marcas[marca]:
                continue
        recusas.append((numero, ENDERECO))
    usadas = set()
    for inicio, fim in sorted(chamadas):
        numero = linha_de(limpo, inicio)
        marca = numero if numero in marcas else (numero - 1 if numero - 1 in marcas else None)
        if marca is not None:
            usadas.add(marca)
        if not solta(limpo, inicio) and not posta_de_lado(limpo, inicio, fim):
            continue
        if marca is not None and marcas[marca]:
            continue
        recusas.append((numero, MOTIVO))
    for numero, motivo in marcas.items():
        if not motivo:
            recusas.append((numero, SEM_MOTIVO))
        elif numero not in usadas:
            recusas.append((numero, SOLTA))
    return [f"{nome}:{n}: {m}" for n, m in sorted(recusas)]


def main(argv):
    raiz = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    raiz = os.path.abspath(raiz)
    recusas = []
    for pasta, _, arquivos in os.walk(raiz):
        for a in sorted(arquivos):
            if not a.endswith(EXTENSOES):
                continue
            caminho = os.path.join(pasta, a)
            nome = os.path.relpath(caminho, raiz).replace(os.sep, "/")
            if nome in PROPRIOS:
                continue
            recusas += confere_arquivo(caminho, nome)
    for r in sorted(recusas):
        print(r)
    return 1 if recusas else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
