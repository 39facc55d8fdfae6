/*
 * Turns a page definition into the lines of a PHP script that inserts, edits, deletes or shows one
 * record of a table, and saves and loads that definition as coded text lines. PaginaEdicaoPhp runs
 * the Bloco helpers in turn; they append to one shared list, and several leave a PHP tag or an if
 * open for a later one to close. LinhasDefinicaoPhp, TiposDefinicaoPhp, the TipoLinhaPhp enum and
 * PoeDefinicaoPhp describe the same line format and must change together. Loading runs in steps:
 * read, look at the refusals, then copy into the definition. PaginaListagemPhp builds a separate
 * listing page around a query.
 */
#include "tools/structure/workbench/PaginaEdicaoPhp.h"

#include "common/Rotinasgerais.h"
#include "queries/builder/TPaginaPhp.h"
#include "text/LeitorRegistros.h"

namespace pranchelo {

namespace {

const QString kTab = QStringLiteral("\t");

// Builds a grid of empty cells with its full size from the start. GravaCelulas later assigns cells
// by index and does not grow a row, so the sizes given here must cover the columns it is asked to
// write.
QList<QStringList> Grade(int linhas, int colunas) {
    QList<QStringList> g;
    for (int i = 0; i < linhas; ++i) {
        QStringList l;
        for (int c = 0; c < colunas; ++c) l << QString();
        g << l;
    }
    return g;
}

// Reads a cell and gives an empty string for a row or column past the end, so a grid shorter than
// the fixed row count can still be written out in full. A negative column is not checked; the
// caller counts from 0.
QString Celula(const QList<QStringList>& g, int linha, int coluna) {
    if (linha < 0 || linha >= g.size() || coluna >= g[linha].size()) return {};
    return g[linha][coluna];
}

// A grid row is used when its first cell holds more than blanks.
bool LinhaEmUso(const QStringList& linha) { return !linha.isEmpty() && !linha[0].trimmed().isEmpty(); }

// Copies one loaded line into a grid row. The first piece is the empty text between the code and
// the first separator, hence the shift by one: pieces {"", "ITENS", "CODIGO"} put ITENS in cell 0
// and CODIGO in cell 1, and the remaining cells become empty. A row past the grid is dropped, so
// surplus lines in a file change nothing.
void GravaCelulas(QList<QStringList>& g, int linha, const QStringList& pecas, int colunas) {
    if (linha < 0 || linha >= g.size()) return;
    for (int c = 0; c < colunas; ++c) g[linha][c] = c + 1 < pecas.size() ? pecas[c + 1] : QString();
}

// Has to be the first block of the page: PHP's session_start sends headers, which must go out
// before any HTML does.
void BlocoPrologo(const DefinicaoPaginaPhp& d, QStringList& p) {
    static const char* const kIncludes[] = {
        "include (\"$DIRINC_GERAL/IncGeralEmp.inc\" );",    "include (\"$DIRINC_GERAL/IncGeralApl.inc\" );",
        "include (\"$DIRINC_GERAL/IncGeralFin.inc\" );",    "include (\"$DIRINC_GERAL/IncGeralAdmCor.inc\" );",
        "include (\"$DIRINC_GERAL/IncGeralFenzo.inc\" );",
    };
    p << QStringLiteral("<?php") << QStringLiteral("session_start();") << QStringLiteral("include( \"aaabbccdd.inc\" );")
      << QStringLiteral("include( \"$DIRINC_GERAL/aaalogados.inc\" );");
    // TipoBanco indexes kIncludes, so its range here must follow the size of that table. A value
    // outside 0 to 4 adds no include line.
    if (d.TipoBanco >= 0 && d.TipoBanco < 5) p << QString::fromLatin1(kIncludes[d.TipoBanco]);
    p << QStringLiteral("?>");
}

// Writes the static top of the page and ends by opening the PHP section in which the blocks that
// follow write their statements; BlocoFecho closes it.
void BlocoCabecalho(const DefinicaoPaginaPhp& d, QStringList& p) {
    p << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") << QStringLiteral("<HTML>")
      << QStringLiteral("<HEAD>") << QStringLiteral("<TITLE>") + d.Titulo + QStringLiteral("</TITLE>")
      << QStringLiteral("<META NAME=\"GENERATOR\" CONTENT=\"PRANCHELO\">") << QStringLiteral("</HEAD>")
      << QStringLiteral("<BODY>");
    if (!d.Cabecalho.isEmpty()) p << QStringLiteral("<h4 align='center'>") + d.Cabecalho + QStringLiteral("</h4>");
    p << QStringLiteral("<?php");
}

// Defines $linkvoltar, the complete "voltar" anchor that the title, form and links blocks print,
// so it must come before them.
void BlocoLinkVoltar(const DefinicaoPaginaPhp& d, QStringList& p) {
    // Without a parameter there is one fixed return address, and the anchor is written in a single
    // line.
    if (d.Parametro.trimmed().isEmpty()) {
        p << QStringLiteral("$linkvoltar = \"<a href='") + d.LinkVoltar + QStringLiteral("'>voltar</a>\";");
        return;
    }
    // With a parameter the address depends on its value at run time. For Parametro "orig" and a
    // row {"1", "a.php"} the page gets a switch on $orig with "case 1:" setting $linkvoltar to
    // a.php. The case value is written without added quotes, just as the cell holds it.
    p << QStringLiteral("if( Isset( $") + d.Parametro + QStringLiteral(" ) )") << QStringLiteral("{")
      << QStringLiteral("\tswitch( $") + d.Parametro + QStringLiteral(" )") << QStringLiteral("\t{");
    for (const QStringList& r : d.Retornos) {
        if (!LinhaEmUso(r)) continue;
        p << QStringLiteral("\t\tcase ") + r.value(0) + QStringLiteral(":")
          << QStringLiteral("\t\t\t$linkvoltar = \"") + r.value(1) + QStringLiteral("\";") << QStringLiteral("\t\t\tbreak;");
    }
    // LinkVoltar serves twice as the fallback: for a value no case matches and for a request
    // without the parameter. Up to here $linkvoltar holds a bare address; the last statement wraps
    // it in the anchor, so the cells and LinkVoltar must hold addresses, not HTML.
    p << QStringLiteral("\t\tdefault:") << QStringLiteral("\t\t\t$linkvoltar = \"") + d.LinkVoltar + QStringLiteral("\";")
      << QStringLiteral("\t}") << QStringLiteral("}") << QStringLiteral("else")
      << QStringLiteral("\t$linkvoltar = \"") + d.LinkVoltar + QStringLiteral("\";")
      << QStringLiteral("$linkvoltar = \"<a href='$linkvoltar'>voltar</a>\";") << QString();
}

// Settles $op, the operation letter the rest of the page branches on: i inserts, e deletes, v
// shows, a alters. A request without it counts as an insertion.
void BlocoTitulo(const DefinicaoPaginaPhp& d, QStringList& p) {
    p << QStringLiteral("echo \"<p>linkvoltar: $linkvoltar\";") << QStringLiteral("if( !isset( $op ) )")
      << QStringLiteral("    $op = \"i\";");
    // Gives each displayed field an empty $v_ variable, because the form prints them all and an
    // insertion loads no record to fill them. These lines must precede the assignment of $v_CODIGO
    // below, or they would blank the proposed code.
    for (const QString& f : d.Exibe) p << QStringLiteral("$v_") + f + QStringLiteral(" = \"\";");
    // On insertion the page proposes a code: the generator's value plus one, or the highest stored
    // code plus one when that is larger. With the generator at 7 and a highest code of 12 it
    // proposes 13. The step of 0 in gen_id reads the generator without advancing it. The \n in
    // these literals is a real line break inside the PHP string, whereas BlocoFormulario writes
    // \\n, which PHP itself interprets.
    p << QStringLiteral("$titulo = \"<table width = '100%'><tr>\n\";")
      << QStringLiteral("$titulo .= \"<th width='70%'><FONT SIZE='+1'>\";") << QStringLiteral("switch( $op )")
      << QStringLiteral("{") << QStringLiteral("    case \"i\":") << QStringLiteral("        $titulo .= \"INCLUSÃO\";")
      << QStringLiteral("        break;") << QStringLiteral("    case \"e\":") << QStringLiteral("        $titulo .= \"EXCLUSÃO\";")
      << QStringLiteral("        break;") << QStringLiteral("    case \"v\":") << QStringLiteral("        $titulo .= \"CONSULTA\";")
      << QStringLiteral("        break;") << QStringLiteral("    case \"a\":")
      << QStringLiteral("        $titulo .= \"ALTERAÇÃO\";") << QStringLiteral("        break;") << QStringLiteral("}")
      << QStringLiteral("$titulo .= \" ") + d.Tabela + QStringLiteral("</FONT></th>\n\";") << QStringLiteral("$vlr_gen = 0;")
      << QStringLiteral("$vlr_max = 0;") << QStringLiteral("if( $op == \"i\" )") << QStringLiteral("{")
      << QStringLiteral("\t $nometab = \"") + d.Tabela + QStringLiteral("\";")
      << QStringLiteral("\t $nomegen = \"GEN_$nometab\";")
      << QStringLiteral("\t $sql = \"select gen_id( $nomegen, 0 ) FROM $nometab\";")
      << QStringLiteral("\t $res_gen = ibase_query($conexao, $sql) or die (\"<p>erro comando sql $sql\" );")
      << QStringLiteral("\t if( $row = ibase_fetch_row ($res_gen))") << QStringLiteral("\t {")
      << QStringLiteral("\t\t $vlr_gen = $row[0];")
      << QStringLiteral("\t\t $titulo .= \"<td width='15%'>generator: $row[0]</td>\n\";") << QStringLiteral("\t }")
      << QStringLiteral("\t $sql = \"SELECT max(codigo) FROM $nometab\";")
      << QStringLiteral("\t $res_max = ibase_query($conexao, $sql) or die (\"<p>erro comando sql $sql\" );")
      << QStringLiteral("\t if( $row = ibase_fetch_row ($res_max))") << QStringLiteral("\t {")
      << QStringLiteral("\t\t $vlr_max = $row[0];")
      << QStringLiteral("\t\t $titulo .= \"<td width='*'> maior codigo: $row[0]</td>\n\";") << QStringLiteral("\t }")
      << QStringLiteral("\t echo \"</tr></table>\n\";") << QStringLiteral("\t $v_CODIGO = $vlr_gen+1;")
      << QStringLiteral("\t if( $vlr_max > $vlr_gen )") << QStringLiteral("\t\t $v_CODIGO = $vlr_max+1;")
      << QStringLiteral("}") << QStringLiteral("echo $titulo;");
}

// The values a branch binds to its markers, in marker order.
QString LinhaValores(const QString& recuo, const QStringList& valores) {
    // The order of the list must be that of the question marks in the statement, since the values
    // are bound by position. For $pNOME and $cod the result is "$valores = array( $pNOME, $cod
    // );".
    return recuo + QStringLiteral("$valores = array( ") + valores.join(QStringLiteral(", ")) + QStringLiteral(" );");
}

// Writes the branch that handles a submitted form, recognised by $pp, a hidden field of that form.
// Each operation fills $sql and $valores, and one shared call at the end runs them. The block ends
// right after its closing brace because BlocoFormulario continues with the matching else.
void BlocoProcessa(const DefinicaoPaginaPhp& d, QStringList& p) {
    p << QStringLiteral("if( isset( $pp ) )") << QStringLiteral("{")
      << QStringLiteral("//----------------- processa formulario -----------------")
      << QStringLiteral("    $sql = \"\";  // sql começa vazio") << QStringLiteral("    $valores = array();")
      << QStringLiteral("//---------- altera/inclui registro ----------------------------")
      << QStringLiteral("\tif( $op == \"a\" || $op == \"i\")") << QStringLiteral("\t{");
    // Calls one check for each used master row before anything is saved, and stops the page when
    // the referenced record is missing. The function number is the row's position plus one, not a
    // count of used rows: rows 0 and 2 give TemIntegridRefer1 and TemIntegridRefer3. BlocoFuncoes
    // numbers the definitions in the same way, so both loops must skip and count alike.
    for (int r = 0; r < d.Mestres.size(); ++r) {
        if (!LinhaEmUso(d.Mestres[r])) continue;
        p << QString() << QStringLiteral("\t\tif( !TemIntegridRefer") + Rotinasgerais::Str(r + 1) + QStringLiteral("( $p") +
                               d.Mestres[r].value(2) + QStringLiteral(" ) )")
          << QStringLiteral("\t\t{") << QStringLiteral("\t\t\texit( \"<p align='center'>$linkvoltar\" );")
          << QStringLiteral("\t\t}") << QString();
    }
    // Converts the decimal fields in place, with an empty entry becoming 0. This has to stand
    // before the statements are built, since $valores copies the $p variables as they are at that
    // point.
    for (const QString& f : d.Valores)
        p << QStringLiteral("\t\tif( $p") + f + QStringLiteral(" == \"\" )") << QStringLiteral("\t\t\t$p") + f + QStringLiteral(" = 0;")
          << QStringLiteral("\t\telse")
          << QStringLiteral("\t\t\t$p") + f + QStringLiteral(" = ConverteDecimalInterbase( $p") + f + QStringLiteral(" );");
    p << QStringLiteral("\t}") << QStringLiteral("//---------- altera registro ----------------------------")
      << QStringLiteral("    if( $op == \"a\" )") << QStringLiteral("    {");
    // The loops below write the closing quote or bracket along with the last field, so an empty
    // Edita would leave the PHP string unfinished. ConfereDefinicaoPhp reports that case and
    // belongs before the page is generated.
    const int n = d.Edita.size();
    QStringList valores;
    p << QStringLiteral("        $sql = \"UPDATE ") + d.Tabela;
    // For the fields NOME and VALOR this gives " SET NOME = ?, " and then "VALOR = ?  WHERE CODIGO
    // = ?", while valores collects $pNOME and $pVALOR in the same order. The $p prefix matches the
    // input names written by BlocoFormulario.
    for (int i = 0; i < n; ++i) {
        QString l = QStringLiteral("            ");
        if (i == 0) l += QStringLiteral(" SET ");
        l += d.Edita[i] + QStringLiteral(" = ?");
        l += i + 1 < n ? QStringLiteral(", ") : QStringLiteral("  WHERE CODIGO = ?\";");
        p << l;
        valores << QStringLiteral("$p") + d.Edita[i];
    }
    // The WHERE marker comes last, so $cod is appended last. The sum makes a new list and leaves
    // valores as it was, because the INSERT further down binds the same fields without $cod.
    p << LinhaValores(QStringLiteral("        "), valores + QStringList{QStringLiteral("$cod")}) << QStringLiteral("    }")
      << QStringLiteral("//---------- inclui registro ----------------------------") << QStringLiteral("    else if( $op == \"i\" )")
      << QStringLiteral("    {") << QStringLiteral("        $sql = \"INSERT INTO ") + d.Tabela + QStringLiteral(" ( ");
    for (int i = 0; i < n; ++i)
        p << QStringLiteral("            ") + d.Edita[i] + (i + 1 < n ? QStringLiteral(", ") : QStringLiteral(" )"));
    p << QStringLiteral("             values ( ");
    // Writes one marker for each column listed above. Both loops run over the same n, which keeps
    // columns, markers and bound values equal in number.
    for (int i = 0; i < n; ++i) p << QStringLiteral("            ?") + (i + 1 < n ? QStringLiteral(", ") : QStringLiteral(" )\";"));
    // Besides the insertion values this writes the deletion, which first asks TemTabSubordinada
    // and ends the page if dependent records exist. An unknown $op leaves $sql empty, and that is
    // how the closing part knows there is nothing to run. The merged array passes the connection,
    // the statement and then the values as separate arguments of ibase_query, whatever their
    // number.
    p << LinhaValores(QStringLiteral("        "), valores) << QStringLiteral("    }")
      << QStringLiteral("//---------- exclui registro ----------------------------") << QStringLiteral("\t else if( $op == \"e\" )")
      << QStringLiteral("\t {") << QString() << QStringLiteral("\t\t if( TemTabSubordinada() )") << QStringLiteral("\t\t {")
      << QStringLiteral("\t\t\t exit( \"fim\" );") << QStringLiteral("\t\t }") << QString()
      << QStringLiteral("\t\t $sql = \"DELETE FROM ") + d.Tabela + QStringLiteral(" WHERE CODIGO = ?\";")
      << LinhaValores(QStringLiteral("\t\t "), {QStringLiteral("$cod")}) << QStringLiteral("\t }")
      << QStringLiteral("//---------- nenhuma das opçoes anteriores para op ------------------") << QStringLiteral("    else")
      << QStringLiteral("    {") << QStringLiteral("        echo \"parametro op não tem conteudo válido\";") << QStringLiteral("    }")
      << QStringLiteral("//----------------- CONDIÇÃO PARA TODOS alteração,inclusao,exclusão")
      << QStringLiteral("    if( $sql != \"\" )  // sql não está vazia, ou seja, recebeu conteudo nas opçoes acima")
      << QStringLiteral("    {")
      << QStringLiteral("    \t if( call_user_func_array( \"ibase_query\", array_merge( array( $conexao, $sql ), $valores ) ) )")
      << QStringLiteral("             echo \"operação realizada com sucesso!\";") << QStringLiteral("         else")
      << QStringLiteral("             echo \"erro comando sql:<br>$sql\";") << QStringLiteral("    }") << QStringLiteral("    else")
      << QStringLiteral("        echo \"<p>comando sql vazio( $sql )\";")
      << QStringLiteral("//    echo \"<p>comando sql:<br>$sql\";") << QString() << QStringLiteral("}") << QString();
}

// A request or record value written into HTML.
QString Html(const QString& variavel) {
    // The result ends the surrounding double-quoted PHP string, joins the escaped value and opens
    // the string again, so it fits only inside such a string. ENT_QUOTES matters because the form
    // puts values in single-quoted attributes, where a plain apostrophe would end the attribute
    // early.
    return QStringLiteral("\".htmlspecialchars( ") + variavel + QStringLiteral(", ENT_QUOTES ).\"");
}

// Begins with the else of the if that BlocoProcessa wrote; a statement placed between the two
// blocks would break the PHP syntax. This branch shows the form, first loading the record for any
// operation but insertion.
void BlocoFormulario(const DefinicaoPaginaPhp& d, QStringList& p) {
    p << QStringLiteral("else  // ou seja, !isset( $pp )") << QStringLiteral("{") << QStringLiteral("\t if( $op != \"i\" )")
      << QStringLiteral("\t {") << QStringLiteral("\t\t $sql = \"SELECT ");
    const int n = d.Exibe.size();
    // The position of a field in this SELECT is the index used for $row further down, so both
    // loops must go through Exibe in the same order. The last field takes no comma because FROM
    // follows it.
    for (int i = 0; i < n; ++i) p << QStringLiteral("\t\t\t") + d.Exibe[i] + (i + 1 < n ? QStringLiteral(", ") : QString());
    p << QStringLiteral("\t\t\t FROM ") + d.TabelaAberta << QStringLiteral("\t\t\t WHERE CODIGO = ?\";")
      << QStringLiteral("\t\t\t $resultado = ibase_query($conexao, $sql, $cod) or die (\"<p>erro comando sql $sql\" );")
      << QStringLiteral("\t\t\t if($row = ibase_fetch_row ($resultado))") << QStringLiteral("\t\t\t {");
    // With Exibe holding CODIGO and NOME this writes $v_CODIGO = $row[0] and $v_NOME = $row[1],
    // replacing the empty values BlocoTitulo gave them.
    for (int k = 0; k < n; ++k)
        p << QStringLiteral("\t\t\t\t $v_") + d.Exibe[k] + QStringLiteral(" = $row[") + Rotinasgerais::Str(k) + QStringLiteral("];");
    p << QStringLiteral("\t\t\t }") << QStringLiteral("\t\t\t else")
      << QStringLiteral("\t\t\t\t echo \"<p>registro codigo [") + Html(QStringLiteral("$cod")) +
             QStringLiteral("] não encontrado\";")
      << QStringLiteral("\t }") << QString() << QStringLiteral("\t echo \"<form action='$PHPSELF' method='post'>\";")
      << QStringLiteral("\t echo \"<table width='90' align='center'>\\n\";");
    // Each input is named p plus the field name, the name BlocoProcessa uses to read the value
    // back. A field to be saved must therefore be in Exibe as well as in Edita to have an input
    // here.
    for (const QString& f : d.Exibe)
        p << QStringLiteral("\t\t echo \"<tr>\\n\";") << QStringLiteral("\t\t echo \"<td width='35%'>") + f + QStringLiteral("</td>\\n\";")
          << QStringLiteral("\t\t echo \"<td width='65%'><input type='text' size='60' name='p") + f + QStringLiteral("' value='") +
                 Html(QStringLiteral("$v_") + f) + QStringLiteral("'></td>\\n\";")
          << QStringLiteral("\t\t echo \"</tr>\\n\";");
    // A consultation gets just a back button. A deletion checks for dependent records before the
    // save button is offered, and BlocoProcessa checks again on submission. The hidden op and cod
    // carry the operation and the record to the next request, and pp makes that request take the
    // processing branch.
    p << QStringLiteral("\t echo \"<tr>\\n\";") << QStringLiteral("\t echo \"<td colspan='3' align='center'>\\n\";") << QString()
      << QStringLiteral("\t if( $op == \"v\" )") << QStringLiteral("\t {")
      << QStringLiteral("\t\t echo \"<input type='button' value='   Voltar  ' onClick='javascript:history.back()'>\\n\";")
      << QStringLiteral("\t }") << QStringLiteral("\t else") << QStringLiteral("\t {") << QStringLiteral("\t\tif( $op == \"e\" )")
      << QStringLiteral("\t\t{") << QStringLiteral("\t\t\tif( TemTabSubordinada() )") << QStringLiteral("\t\t\t{")
      << QStringLiteral("\t\t\t\texit( \"<p align='center'>$linkvoltar\" );") << QStringLiteral("\t\t\t}") << QStringLiteral("\t\t }")
      << QString() << QString() << QStringLiteral("        echo \"<input type='submit' value='   Gravar  '>\\n\";")
      << QStringLiteral("        echo \"<input type='reset'  value=' Redigitar '>\\n\";") << QStringLiteral("    }")
      << QStringLiteral("        echo \"<input type='hidden' name='op' value='") + Html(QStringLiteral("$op")) + QStringLiteral("'>\\n\";")
      << QStringLiteral("        echo \" <input type='hidden' name='cod' value='") + Html(QStringLiteral("$cod")) +
             QStringLiteral("'>\\n\";")
      << QStringLiteral("        echo \" <input type='hidden' name='pp' value='1'>\\n\";") << QStringLiteral("    echo \"</td>\\n\";")
      << QStringLiteral("  echo \"</tr>\\n\";") << QStringLiteral("echo \"</table>\\n\";") << QStringLiteral("echo \"</form>\\n\";")
      << QStringLiteral("}");
}

void BlocoLinks(const DefinicaoPaginaPhp& d, QStringList& p) {
    p << QStringLiteral("echo \"<p>&nbsp;\";") << QStringLiteral("echo \"<table width='70%' align='center'>\";")
      << QStringLiteral("echo \"<tr>\";") << QStringLiteral("echo \"<td><p align='center'>$linkvoltar</td>\\n\";")
      << QStringLiteral("echo \"<td>\";");
    // The window target is numbered by the link's position in the whole list, counting unmarked
    // links too, so marking or unmarking one link does not renumber the others.
    for (int k = 0; k < d.Links.size(); ++k) {
        if (!d.Links[k].Marcado) continue;
        QString pagina, descricao;
        SeparaLinkPhp(d.Links[k].Texto, pagina, descricao);
        p << QStringLiteral("echo \"<br><a href='") + pagina + QStringLiteral("' target='cs") + Rotinasgerais::IntComZeros(k, 2) +
                 QStringLiteral("'>") + descricao + QStringLiteral("</a>\\n\";");
    }
    p << QStringLiteral("echo \"</td></tr></table>\\n\";");
}

// Writes the PHP functions that the earlier blocks call. They may stand at the end because PHP
// makes functions declared at the top level of a script available before their definition is
// reached, so they must stay outside any braces.
void BlocoFuncoes(const DefinicaoPaginaPhp& d, QStringList& p) {
    p << QString() << QStringLiteral("//------------------------ funções ------------------------") << QString()
      << QStringLiteral("function TemTabSubordinada()") << QStringLiteral("{") << QStringLiteral("\t$rt = false;")
      << QStringLiteral("\tGLOBAL $conexao;") << QStringLiteral("\tGLOBAL $cod;");
    // Each used row adds one count to the body of the same function. The variables are set anew
    // for each row, and $rt stays true once any count is above zero, so the user sees a message
    // for every dependent table that has records. With no used row the function is still written
    // and returns false, since its callers are always present.
    for (const QStringList& r : d.Subordinadas) {
        if (!LinhaEmUso(r)) continue;
        p << QStringLiteral("\t$TabSubord = \"") + r.value(0) + QStringLiteral("\";")
          << QStringLiteral("\t$ChavePri = \"") + r.value(1) + QStringLiteral("\";")
          << QStringLiteral("\t$ChaveExt = \"") + r.value(2) + QStringLiteral("\";")
          << QStringLiteral("\t$DescTab = \"") + r.value(3) + QStringLiteral("\";")
          << QStringLiteral("\t$sql = \"SELECT COUNT( $ChavePri ) FROM $TabSubord WHERE $ChaveExt = ?\";")
          << QStringLiteral("\t$resub = ibase_query($conexao, $sql, $cod) or die (\"<p>erro comando sql $sql\" );")
          << QStringLiteral("\tif($row = ibase_fetch_row ($resub) )") << QStringLiteral("\t{") << QStringLiteral("\t\tif( $row[0] > 0 )")
          << QStringLiteral("\t\t{")
          << QStringLiteral("\t\t\techo( \"<p align = 'center'>existem $row[0] registros na tabela subordinada $DescTab, <br>")
          << QStringLiteral("\t\t\tconsequentemente, o registro ") + Html(QStringLiteral("$cod")) +
                 QStringLiteral(" não pode ser excluido\" );")
          << QStringLiteral("\t\t\t$rt = true;") << QStringLiteral("\t\t}") << QStringLiteral("\t}");
    }
    p << QStringLiteral("\treturn $rt;") << QStringLiteral("}");
    // Must visit the same rows with the same numbering as the checks in BlocoProcessa. Each
    // function returns true when the master table has the key it is given, and otherwise prints
    // the reason and returns false.
    for (int r = 0; r < d.Mestres.size(); ++r) {
        const QStringList& m = d.Mestres[r];
        if (!LinhaEmUso(m)) continue;
        p << QString() << QStringLiteral("//------------------------------------------------------------") << QString()
          << QStringLiteral("function TemIntegridRefer") + Rotinasgerais::Str(r + 1) + QStringLiteral("( $codbusca )")
          << QStringLiteral("{") << QStringLiteral("\t$rt = true;") << QStringLiteral("\tGLOBAL $conexao;")
          << QStringLiteral("\tGLOBAL $cod;") << QStringLiteral("\t$TabMaster = \"") + m.value(0) + QStringLiteral("\";")
          << QStringLiteral("\t$ChavePri = \"") + m.value(1) + QStringLiteral("\";")
          << QStringLiteral("\t$ChaveExt = \"") + m.value(2) + QStringLiteral("\";")
          << QStringLiteral("\t$DescTab = \"") + m.value(3) + QStringLiteral("\";")
          << QStringLiteral("\t $sql = \"SELECT $ChavePri FROM $TabMaster WHERE $ChavePri = ?\";")
          << QStringLiteral("\t $resub = ibase_query($conexao, $sql, $codbusca) or die (\"<p>erro comando sql $sql\" );")
          << QStringLiteral("\t if( !($row = ibase_fetch_row ($resub) ) )") << QStringLiteral("\t {")
          << QStringLiteral("\t\t echo( \"<p align = 'center'>não existe ") + Html(QStringLiteral("$codbusca")) +
                 QStringLiteral(" no correspondente campo $ChavePri da")
          << QStringLiteral("\t\t  tabela $TabMaster, consequentemente, este registro não pode ser gravado\" );")
          << QStringLiteral("\t\t$rt = false;") << QStringLiteral("\t}") << QStringLiteral("\treturn $rt;") << QStringLiteral("}");
    }
}

// Ends the PHP section that BlocoCabecalho opened and closes the HTML document.
void BlocoFecho(QStringList& p) {
    p << QString() << QStringLiteral("//------------------------------------------------------------") << QStringLiteral("?>")
      << QStringLiteral("</BODY>") << QStringLiteral("</HTML>") << QString() << QString() << QString();
}

}  // namespace

// Gives the three grids their fixed size at once, with four cells in a row for related tables and
// three for returns, because GravaCelulas and the page blocks address rows by position.
DefinicaoPaginaPhp::DefinicaoPaginaPhp()
    : Subordinadas(Grade(kLinhasSubordinadas, 4)), Mestres(Grade(kLinhasMestres, 4)), Retornos(Grade(kLinhasRetornos, 3)) {
    // The standard links start unmarked, and BlocoLinks leaves unmarked links out of the page.
    for (const QString& l : LinksPadraoPhp()) Links << LinkPaginaPhp{l, false};
}

QStringList LinksPadraoPhp() {
    return {
        QStringLiteral("emp_cta_planocontas.php | plano de contas"),
        QStringLiteral("emp_cad_acrespagtos.php | acrescimos nos pagamentos"),
        QStringLiteral("emp_cad_acresrectos.php | acrescimos nos recebimentos"),
        QStringLiteral("emp_cad_codcontabeisent.php | codigos contabeis das entradas"),
        QStringLiteral("emp_cad_codcontabeissai.php | codigos contabeis das saídas"),
        QStringLiteral("emp_cad_formaspagtos.php | formas de pagamentos"),
        QStringLiteral("emp_cad_formasrectos.php | formas de recebimentos"),
        QStringLiteral("emp_csnovogen.php?tab=2 | consulta proximo generator"),
        QStringLiteral("emp_cad_fornecedores.php | fornecedores"),
    };
}

// Splits an item of the form "page | description", counting on one blank at each side of the bar.
// For "a.php | itens" the bar is at index 6, so b is 7: the page is the first 5 characters,
// "a.php", and the description starts at index 8, "itens".
void SeparaLinkPhp(const QString& item, QString& pagina, QString& descricao) {
    const int b = item.indexOf(QLatin1Char('|')) + 1;  // counted from 1; 0 without a bar
    // The lower limit of 0 matters when the item has no bar: QString::left takes a negative count
    // as the whole string, whereas here the page must come out empty.
    pagina = item.left(qMax(0, b - 2));
    descricao = item.mid(b + 1, 999);
}

// Writes the definition as text: four lines without a code, then lines that begin with a
// three-digit code. Parametro, TabelaAberta and TipoBanco are not part of the format, and
// PoeDefinicaoPhp leaves them alone as well. Values are written without escaping, so
// ValorComSeparador should be asked first.
QStringList LinhasDefinicaoPhp(const DefinicaoPaginaPhp& d, const QString& sep) {
    QStringList l{d.Tabela, d.Titulo, d.Cabecalho, d.LinkVoltar};
    for (const LinkPaginaPhp& k : d.Links)
        l << QStringLiteral("101") + sep + k.Texto + sep + (k.Marcado ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    // In the four lists the value follows the code with no separator, as in "110NOME", unlike
    // links and grid rows, which put a separator after the code.
    for (const QString& f : d.Edita) l << QStringLiteral("110") + f;
    for (const QString& f : d.Exibe) l << QStringLiteral("120") + f;
    for (const QString& f : d.Campos) l << QStringLiteral("130") + f;
    for (const QString& f : d.Valores) l << QStringLiteral("140") + f;
    // Writes the fixed number of rows, blank ones included: an unused row of four cells becomes
    // "150####" with # as separator. Skipping blanks would move later rows up on loading, since
    // PoeDefinicaoPhp places rows by their order, and would renumber the TemIntegridRefer
    // functions.
    const auto grade = [&](const char* codigo, const QList<QStringList>& g, int linhas, int colunas) {
        for (int r = 0; r < linhas; ++r) {
            QString s = QString::fromLatin1(codigo);
            for (int c = 0; c < colunas; ++c) s += sep + Celula(g, r, c);
            l << s;
        }
    };
    grade("150", d.Subordinadas, kLinhasSubordinadas, 4);
    grade("160", d.Mestres, kLinhasMestres, 4);
    grade("170", d.Retornos, kLinhasRetornos, 3);
    return l;
}

// Returns the first value that contains the separator, or an empty string when the definition can
// be saved with it. A bar, for instance, is found in any of the standard links, whose texts hold
// one. A value newly added to LinhasDefinicaoPhp has to be added here too.
QString ValorComSeparador(const DefinicaoPaginaPhp& d, const QString& sep) {
    QStringList valores{d.Tabela, d.Titulo, d.Cabecalho, d.LinkVoltar};
    for (const LinkPaginaPhp& k : d.Links) valores << k.Texto;
    valores << d.Edita << d.Exibe << d.Campos << d.Valores;
    // Goes through all cells of the grids, including those of rows whose first cell is blank,
    // because LinhasDefinicaoPhp writes these rows too.
    for (const auto* g : {&d.Subordinadas, &d.Mestres, &d.Retornos})
        for (const QStringList& r : *g) valores << r;
    for (const QString& v : valores)
        if (v.contains(sep)) return v;
    return {};
}

namespace {

// The most characters a value of a page definition holds (a name, a
// caption, a link): what the window has always kept of one.
constexpr int kLarguraValorPhp = 999;

// The kinds of line after the four opening ones, by their codes, in the
// order of TiposDefinicaoPhp.
enum TipoLinhaPhp { Link, Edita, Exibe, Campos, Valores, Subordinada, Mestre, Retorno };

}  // namespace

// Describes to the record reader the lines that LinhasDefinicaoPhp writes. The position of a type
// in the returned list is what PoeDefinicaoPhp compares with TipoLinhaPhp, so a new kind of line
// goes at the same place in both.
QList<text::TipoRegistro> TiposDefinicaoPhp(QChar separador) {
    using text::CampoPalavra, text::CampoTexto;
    // A line of cells: what stands between the code and the first separator
    // (written empty), then the cells, each separator written.
    const auto celulas = [separador](const QStringList& nomes) {
        text::LeiauteRegistros l;
        l.separador = separador;
        l.todosOsSeparadores = true;
        // This zero-width field takes the empty text between the code and its separator, so the
        // real cells start at index 1. "150#ITENS#CODIGO" gives "", ITENS, CODIGO, which is the
        // shift GravaCelulas relies on.
        l.campos << CampoTexto(QStringLiteral("CÓDIGO"), 0, true);
        for (const QString& n : nomes) l.campos << CampoTexto(n, kLarguraValorPhp, true);
        return l;
    };
    // A line of a list: the value right after the code (a value holding the
    // separator is never saved).
    const auto lista = [separador](const QString& nome) {
        text::LeiauteRegistros l;
        l.separador = separador;
        // There is no leading empty field here, so PoeDefinicaoPhp finds the value of a list line
        // at index 0.
        l.campos << CampoTexto(nome, kLarguraValorPhp, true);
        return l;
    };
    // A link has the leading empty field, its text at index 1 and the mark at index 2.
    text::LeiauteRegistros link = celulas({QStringLiteral("LINK")});
    link.campos << CampoPalavra(QStringLiteral("MARCADO"), {QStringLiteral("SIM"), QStringLiteral("NAO")});
    // Table, title, heading and return link open the file without a code. The number must agree
    // with the lines LinhasDefinicaoPhp puts first and with the minimum PoeDefinicaoPhp asks for.
    link.cabecalho = 4;
    const QStringList tabela{QStringLiteral("TABELA"), QStringLiteral("CAMPO CHAVE PRIMARIA"),
                             QStringLiteral("CAMPO CHAVE ESTRANGEIRA"), QStringLiteral("DESCRIÇÃO DA TABELA")};
    return {{QStringLiteral("101"), link},
            {QStringLiteral("110"), lista(QStringLiteral("CAMPO A EDITAR"))},
            {QStringLiteral("120"), lista(QStringLiteral("CAMPO A EXIBIR"))},
            {QStringLiteral("130"), lista(QStringLiteral("CAMPO"))},
            {QStringLiteral("140"), lista(QStringLiteral("VALOR"))},
            {QStringLiteral("150"), celulas(tabela)},
            {QStringLiteral("160"), celulas(tabela)},
            {QStringLiteral("170"), celulas({QStringLiteral("CÉLULA 1"), QStringLiteral("CÉLULA 2"), QStringLiteral("CÉLULA 3")})}};
}

namespace {

// Reduces the reader's result to what callers of this code need: opening lines, records, refusals
// and one text with the remaining warnings.
ArquivoDefinicaoPhp Arquivo(const text::RegistrosLidos& lido) {
    ArquivoDefinicaoPhp a;
    a.Cabecalho = lido.Cabecalho;
    a.Registros = lido.Registros;
    a.Recusas = lido.Recusas;
    // A NUL in an opening line is of a file that is no text: refused too.
    for (const auto& nul : lido.Relatorio.LinhasComNul())
        if (nul.linha <= a.Cabecalho.size()) a.Recusas.prepend(text::AvisoLinhaComNul(nul.linha, nul.posicao));
    // Avisos begins with the refusals, so skipping that many leaves the plain warnings: of 5
    // entries with 2 refusals the last 3 are joined. The count is taken from lido.Recusas because
    // a.Recusas may have grown in the loop above.
    a.Aviso = lido.Avisos.mid(lido.Recusas.size()).join(QLatin1Char('\n'));
    return a;
}

// The import in the list of imports of delimited files: a file of the
// tables' cells, read as "Le" reads it, before anything is shown.
const bool kImportacao = [] {
    // This runs while the program's static objects are being initialised, before main, so it must
    // not depend on objects with dynamic initialisation in other source files.
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("Pranchelo: dados da página PHP");
    // The enum value serves as an index into the list of types, another place that needs both to
    // keep the same order.
    i.leiaute = TiposDefinicaoPhp(QLatin1Char('#')).at(Subordinada).leiaute;
    i.cabecalho = "PRODUTOS\r\nindex.php\r\nindex.php\r\nindex.php\r\n";
    // The byte \xC3 stands for the Ã that gravadoBom expects, so the sample also exercises the
    // decoding of a single-byte encoding. The escape ends where it should because the O after it
    // is not a hexadecimal digit.
    i.linhaBoa = "150#ITENS#CODIGO#COD_PRODUTO#ITENS DO PRODUTO S\xC3O";
    i.gravadoBom = QStringLiteral("ITENS|CODIGO|COD_PRODUTO|ITENS DO PRODUTO SÃO");
    i.importa = [](const QString& arquivo) {
        text::ResultadoImportacao r;
        ArquivoDefinicaoPhp lido;
        QString erro;
        if (!LeArquivoDefinicaoPhp(arquivo, QLatin1Char('#'), lido, &erro)) {
            r.mensagem = erro;
            return r;
        }
        // A file that was read may still contain refused lines, and one of them is enough to stop
        // before anything is copied into a definition.
        if (!lido.Recusas.isEmpty()) {
            r.mensagem = RecusaDefinicaoPhp(arquivo, lido);
            return r;
        }
        // A new definition starts with blank grids, so the rows reported below come from the file
        // alone.
        DefinicaoPaginaPhp d;
        // The result is false when the file has fewer than four opening lines.
        r.aceito = PoeDefinicaoPhp(lido, d);
        r.mensagem = lido.Aviso;
        // The constant view keeps the range loop from detaching Qt's shared list. Joining the
        // cells of a used row with bars gives the form of gravadoBom, and blank rows are left out.
        for (const QStringList& c : std::as_const(d.Subordinadas))
            if (LinhaEmUso(c)) r.gravados << c.join(QLatin1Char('|'));
        return r;
    };
    return text::RegistraImportacao(i);
}();

}  // namespace

// Does the same as LeArquivoDefinicaoPhp for content already in memory; having no file to open, it
// reports problems through Recusas and Aviso alone.
ArquivoDefinicaoPhp SeparaDefinicaoPhp(const QByteArray& conteudo, QChar separador) {
    return Arquivo(text::SeparaRegistros(TiposDefinicaoPhp(separador), conteudo));
}

// Returns false when the file cannot be read, and then lido keeps its previous content; erro may
// be null. A true result does not mean the lines were accepted: the caller has to look at
// lido.Recusas before using the records.
bool LeArquivoDefinicaoPhp(const QString& arquivo, QChar separador, ArquivoDefinicaoPhp& lido, QString* erro) {
    text::RegistrosLidos r;
    QString motivo;
    if (!text::LeArquivoRegistros(arquivo, TiposDefinicaoPhp(separador), r, &motivo)) {
        if (erro) *erro = QStringLiteral("o arquivo ") + arquivo + QStringLiteral(" não pode ser lido: ") + motivo;
        return false;
    }
    lido = Arquivo(r);
    return true;
}

// The text says nothing was changed, which holds only if the caller builds it instead of calling
// PoeDefinicaoPhp, as the import above does.
QString RecusaDefinicaoPhp(const QString& arquivo, const ArquivoDefinicaoPhp& lido) {
    return QStringLiteral("o arquivo ") + arquivo + QStringLiteral(" não foi lido, nada foi mudado: ") +
           QString::number(lido.Recusas.size()) + QStringLiteral(" linha(s) recusada(s)\n") +
           text::ResumoRecusas(lido.Recusas);
}

// Copies a read file into d. The size test comes before any change, so a false result leaves d as
// it was. It does not look at Recusas; that is up to the caller.
bool PoeDefinicaoPhp(const ArquivoDefinicaoPhp& lido, DefinicaoPaginaPhp& d) {
    if (lido.Cabecalho.size() < 4) return false;
    d.Edita.clear();
    d.Exibe.clear();
    d.Campos.clear();
    d.Valores.clear();
    // Copying starts at the second opening line. The first, the table name, is not taken over, so
    // d.Tabela keeps the value the caller had.
    d.Titulo = lido.Cabecalho[1];
    d.Cabecalho = lido.Cabecalho[2];
    d.LinkVoltar = lido.Cabecalho[3];
    d.Links.clear();
    // Each grid has its own counter, so rows keep their order within their kind even if the kinds
    // are mixed in the file. The grids are not cleared first: a file with fewer rows than the grid
    // leaves the remaining rows as they were, while one written by LinhasDefinicaoPhp covers them
    // all.
    int sub = 0, mes = 0, ret = 0;
    for (const text::Registro& r : lido.Registros) {
        const QStringList& c = r.Campos();
        switch (r.Tipo()) {
        case Link:
            // SIM in upper or lower case marks the link; any other word, or a missing cell, leaves
            // it unmarked.
            d.Links << LinkPaginaPhp{c.value(1), c.value(2).compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0};
            break;
        case Edita: d.Edita << c.value(0); break;
        case Exibe: d.Exibe << c.value(0); break;
        case Campos: d.Campos << c.value(0); break;
        case Valores: d.Valores << c.value(0); break;
        // The counter advances for blank rows too, which keeps a later row at the position it was
        // saved from.
        case Subordinada: GravaCelulas(d.Subordinadas, sub++, c, 4); break;
        case Mestre: GravaCelulas(d.Mestres, mes++, c, 4); break;
        // Takes the return rows, the one kind not named above, with three cells instead of four. A
        // kind added to the enum would land here until it gets its own case.
        default: GravaCelulas(d.Retornos, ret++, c, 3); break;
        }
    }
    return true;
}

// Returns the message for the first problem found, or an empty string when the page can be
// generated. Both lists matter because the blocks finish their SQL text while going through the
// fields.
QString ConfereDefinicaoPhp(const DefinicaoPaginaPhp& d) {
    if (d.Edita.isEmpty()) return QStringLiteral("a lista de campos a editar está vazia: indique os campos da página");
    if (d.Exibe.isEmpty()) return QStringLiteral("a lista de campos a exibir está vazia: indique os campos da página");
    return {};
}

// The order is fixed by the script being built: $linkvoltar and $op must be set before they are
// used, and the processing branch and the form are the two halves of one if and else. It does not
// call ConfereDefinicaoPhp itself.
QStringList PaginaEdicaoPhp(const DefinicaoPaginaPhp& d) {
    QStringList p;
    BlocoPrologo(d, p);
    BlocoCabecalho(d, p);
    BlocoLinkVoltar(d, p);
    BlocoTitulo(d, p);
    BlocoProcessa(d, p);
    BlocoFormulario(d, p);
    BlocoLinks(d, p);
    BlocoFuncoes(d, p);
    BlocoFecho(p);
    return p;
}

// Only the table part is put in lower case: ITENS gives emp_EdTb_itens.php.
QString NomeArquivoPaginaPhp(const QString& tabela) {
    return QStringLiteral("emp_EdTb_") + tabela.toLower() + QStringLiteral(".php");
}

namespace {

// The listing page, line by line; nullptr stands for the query's line.
const char* const kListagem[] = {
    "<?php",  // 1
    "session_start();",  // 2
    "include( \"aaabbccdd.inc\" );",  // 3
    "include( \"$DIRINC_GERAL/aaalogados.inc\" );",  // 4
    "include (\"$DIRINC_GERAL/IncGeralEmp.inc\" );",  // 5
    "?>",  // 6
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",  // 7
    "",  // 8
    "<HTML>",  // 9
    "<HEAD>",  // 10
    "<TITLE>BALANCETE</TITLE>",  // 11
    "<META NAME=\"GENERATOR\" CONTENT=\"PRANCHELO\">",  // 12
    "</HEAD>",  // 13
    "",  // 14
    "<BODY>",  // 15
    "",  // 16
    "<?",  // 17
    "//-----------------------------------------",  // 18
    "//----------- paginação 1 -----------------",  // 19
    "",  // 20
    "if( !isset( $pg ) )",  // 21
    "    $pg = 1;",  // 22
    "$LinesPerPage = 30;",  // 23
    "$skip = ($pg-1)*$LinesPerPage;",  // 24
    "$linkvoltar = \"<a href='entra_dbcli.php'>voltar</a>\";",  // 25
    "$ccc = 0;",  // 26
    "",  // 27
    "//----------- paginação 1 -----------------",  // 28
    "//-----------------------------------------",  // 29
    "$leg_origem = \"<a href='emp_legorigdiario.php' target='aaa'>legenda origens</a>\";",  // 30
    "$titulo_pg = \"RAZÃO DE DETERMINADA CONTA\";",  // 31
    "$linkvoltar = \"<a href='emp_cta_balancete.php'>voltar</a>\";",  // 32
    "echo \"<table width='100%'><tr>",  // 33
    "\t<td width='33%'>$leg_origem</TD>",  // 34
    "\t<td width='33%'align='center'><H3>$titulo_pg</H3></td>",  // 35
    "\t<TD width='34%' align='right'>$linkvoltar</TD>",  // 36
    "\t</tr>",  // 37
    "\t</table>\";",  // 38
    nullptr,  // 39
    "$resultado = ibase_query($conexao, $sql) or die (\"<p>erro comando sql $sql\" );",  // 40
    "echo \"<table width='100%' border bordercolor='red'>\n\";",  // 41
    "echo \"<tr>\n\";",  // 42
    "echo \"<th></th>\";",  // 43
    "echo \"<th></th>\";",  // 44
    "echo \"<th></th>\";",  // 45
    "echo \"<th></th>\";",  // 46
    "echo \"<th></th>\";",  // 47
    "echo \"<th></th>\";",  // 48
    "echo \"<th></th>\";",  // 49
    "echo \"<th></th>\";",  // 50
    "echo \"<th></th>\";",  // 51
    "echo \"<th></th>\";",  // 52
    "echo \"</tr>\";",  // 53
    "while($row = ibase_fetch_row ($resultado))",  // 54
    "{",  // 55
    "//----------- paginação 2 -----------------",  // 56
    "//-----------------------------------------",  // 57
    "    $ccc++; // linhas lidas, para comparar com linhas da página",  // 58
    "//-----------------------------------------",  // 59
    "//----------- paginação 2 -----------------",  // 60
    "    echo \"<tr>\";",  // 61
    "    echo \"<td>\".exibeinformacao( $row[0] ).\"</td>\";",  // 62
    "    echo \"<td>\".exibeinformacao( $row[1] ).\"</td>\";",  // 63
    "    echo \"<td>\".exibeinformacao( $row[2] ).\"</td>\";",  // 64
    "    echo \"<td>\".exibeinformacao( $row[3] ).\"</td>\";",  // 65
    "    echo \"<td>\".exibeinformacao( $row[4] ).\"</td>\";",  // 66
    "    echo \"<td>\".exibeinformacao( $row[5] ).\"</td>\";",  // 67
    "    echo \"<td>\".exibeinformacao( $row[6] ).\"</td>\";",  // 68
    "    echo \"<td>\".exibeinformacao( $row[7] ).\"</td>\";",  // 69
    "    echo \"<td>\".exibeinformacao( $row[8] ).\"</td>\";",  // 70
    "    echo \"<td>\".exibeinformacao( $row[9] ).\"</td>\";",  // 71
    "    echo \"<td>\".exibeinformacao( $row[10] ).\"</td>\";",  // 72
    "    echo \"</tr>\";",  // 73
    "}",  // 74
    "",  // 75
    "echo \"</table>\n\";",  // 76
    "",  // 77
    "//-----------------------------------------",  // 78
    "//----------- paginação 3 -----------------",  // 79
    "echo \"<DIV ALIGN='center'>\";",  // 80
    "$linkmov = \"<a href='\".$_SERVER[\"PHP_SELF\"];",  // 81
    "",  // 82
    "if( $pg > 1 )",  // 83
    "{",  // 84
    "\t$apg = $pg-1;",  // 85
    "\t$linkant = $linkmov.\"?pg=$apg'>anterior</a>\";",  // 86
    "\t$linkini = \"$linkmov'>inicio</a>\";",  // 87
    "}",  // 88
    "else",  // 89
    "{",  // 90
    "\t$linkant = \"anterior\";",  // 91
    "\t$linkini = \"inicio\";",  // 92
    "}",  // 93
    "if( $ccc < $LinesPerPage )",  // 94
    "\t$linkpos = \"proxima\";",  // 95
    "else",  // 96
    "{",  // 97
    "\t$ppg = $pg+1;",  // 98
    "\t$linkpos = \"$linkmov?pg=$ppg'>proxima</a>\";",  // 99
    "}",  // 100
    "",  // 101
    "echo \"$linkini | $linkant | $linkpos\";",  // 102
    "echo \"<a name='paginar'>\";",  // 103
    "echo \"<p>$linkvoltar\";",  // 104
    "",  // 105
    "echo \"</DIV>\";",  // 106
    "//----------- paginação 3 -----------------",  // 107
    "//-----------------------------------------",  // 108
    "ibase_close($conexao);",  // 109
    "",  // 110
    "}  // se não for usuário logado",  // 111
    "else",  // 112
    "\techo \"<p>uso privativo de usuários logados\";",  // 113
    "?>",  // 114
    "",  // 115
    "",  // 116
    "</BODY>",  // 117
    "</HTML>",  // 118
};

}  // namespace

// Copies the fixed listing page and puts the query in place of the null entry. The page prints
// eleven columns, $row[0] to $row[10], so the query should return at least that many.
QStringList PaginaListagemPhp(const QStringList& consulta) {
    QStringList p;
    int n = 0;
    for (const char* l : kListagem) {
        // Counts table entries from 1, the null one included, to match the numbers noted beside
        // them. The test for 17 below relies on this: a line added to or removed from the table
        // above the "<?" entry means changing that number too.
        ++n;
        if (l) p << QString::fromUtf8(l);
        else if (consulta.isEmpty()) p << QStringLiteral("$sql = \"\";");
        else {
            // The query goes into a double-quoted string: what PHP would read
            // there as an escape or a variable is escaped.
            p << QStringLiteral("$sql = \"") + PaginaPhp::EscapaPhp(consulta[0]);
            for (int i = 1; i < consulta.size(); ++i) p << PaginaPhp::EscapaPhp(consulta[i]);
            p << QStringLiteral("\";");
        }
        // The block that the else at the foot closes: the page is for
        // logged-in users only.
        if (n == 17) p << QStringLiteral("if( isset( $conexao ) && $conexao )") << QStringLiteral("{");
    }
    return p;
}

}  // namespace pranchelo
