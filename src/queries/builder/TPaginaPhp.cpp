/*
 * Writes, line by line, a PHP page that lists the rows of the query being built. Gera first gives
 * the tables their letters, then collects the select columns into two parallel lists and appends
 * the page from top to bottom, with options adding or changing blocks. The generated blocks share
 * variables: $sqlfiltro takes the fixed filter and the search condition before it joins $sql,
 * while $fil1, $fil2 and the $plinkprocessar pair carry the page's state into its links. Recusa
 * holds the option checks; Gera does not run them, so they belong before it.
 */
#include "queries/builder/TPaginaPhp.h"

#include "common/Rotinasgerais.h"

namespace PaginaPhp {

namespace {

const QString kTab = QStringLiteral("\t");

// The part of a column reference after its first "."; the whole reference
// when it has none.
QString Nome(const QString& expressao) {
    // Only the first point splits: a.NOME gives NOME, a.b.c gives b.c.
    const qsizetype ponto = expressao.indexOf(QLatin1Char('.'));
    return ponto < 0 ? expressao : expressao.mid(ponto + 1);
}

// "&name=value" for every parameter whose name is not empty, as typed.
QString Parametros(const QVector<QPair<QString, QString>>& parametros) {
    // The result is empty or starts with "&", so it can only follow a link that already has a "?"
    // parameter. The pairs (tipo, 3) and (empty, x) give "&tipo=3".
    QString r;
    for (const auto& p : parametros)
        if (!p.first.isEmpty()) r += QLatin1Char('&') + p.first + QLatin1Char('=') + p.second;
    return r;
}

// Recusa and Gera share this test, so the position is checked under the same condition that lets
// the operations column be written.
bool TemOperacoes(const TOpcoesPaginaPhp& o) { return o.LigaDetalhes || o.LigaEdicao; }

}  // namespace

QString Recusa(const TOpcoesPaginaPhp& o) {
    if (o.Cabecalho.isEmpty()) return QStringLiteral("informe o cabeçalho para esta página php");
    // The position matters only when there is an operations column; with both links off, 0 or -1
    // passes.
    if (TemOperacoes(o) && o.PosicaoOperacoes < 1)
        return QStringLiteral("a posição da coluna 'OPERAÇÕES' não pode ser menor que 1");
    if (o.LigaDetalhes) {
        if (o.LinkDetalhes.isEmpty())
            return QStringLiteral("indique o link para detalhes ou retire a opção de ligar detalhes");
        // One test covers both cases of no choice, -1 and the prompt at entry 0. It also keeps the
        // CampoDetalhes - 1 that Gera writes from going below 0.
        if (o.CampoDetalhes < 1)
            return QStringLiteral("selecione o campo chave para exibição dos detalhes ou retire a opção de ligar detalhes");
    }
    if (o.LigaEdicao) {
        if (o.LinkEdicao.isEmpty())
            return QStringLiteral("indique o link para edição de registros ou retire a opção de ligar detalhes");
        if (o.CampoEdicao < 1)
            return QStringLiteral("selecione o campo chave da edição de registros ou retire a opção de ligar detalhes");
    }
    return QString();
}

QString EscapaPhp(const QString& texto) {
    QString r;
    r.reserve(texto.size() + 4);
    for (QChar c : texto) {
        // Inside double quotes PHP would read a backslash as an escape, a quote as the end of the
        // string and a dollar sign as a variable. One pass over the source characters keeps the
        // added backslashes from being escaped again: A$B becomes A\$B. Apply it once per text,
        // since a second call would double them.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$')) r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

// Uses each Campo as it stands and leaves the aliases out. Columns a.COD and a.NOME give the three
// lines "SELECT ", "a.COD, " and "a.NOME"; an empty list gives just "SELECT ".
QString TextoColunas(const TInfConsulta& consulta) {
    QStringList l{QStringLiteral("SELECT ")};
    const int n = consulta.CamposSelect.Quantidade();
    for (int k = 0; k < n; ++k)
        l << consulta.CamposSelect.Item(k).Campo + (k + 1 < n ? QStringLiteral(", ") : QString());
    return l.join(QLatin1Char('\n'));
}

QStringList Gera(TInfConsulta& consulta, const TOpcoesPaginaPhp& o) {
    // This has to come before any SQL text is collected, because principal.Apelido goes into the
    // FROM line below and has to agree with the letters used in the rest of the command.
    consulta.AtribuiApelidos();
    const TInfTabela& principal = consulta.ObtemTabela(0);
    const int n = consulta.CamposSelect.Quantidade();
    if (n == 0) throw Rotinasgerais::Erro(QStringLiteral("a consulta não tem campos selecionados"));
    // Both lists are indexed by the column number k. expr goes into the SQL, nome into the
    // headings and search labels, and the same k is the index into $row in the page, so the three
    // must keep the select list's order.
    QStringList expr, nome;
    for (int k = 0; k < n; ++k) {
        expr << consulta.CamposSelect.Item(k).Campo;
        nome << Nome(expr.last());
    }
    // The operations column stands right after column PosicaoOperacoes - 1.
    const int aposColuna = o.PosicaoOperacoes - 1;
    // With PosicaoOperacoes 2, aposColuna is 1 and the operations cell follows the second column.
    // A position greater than n matches no k, so then neither the heading nor the cell is written.
    const bool operacoes = TemOperacoes(o);

    QStringList p;
    // preamble
    if (o.IncluiSecao)
        p << QStringLiteral("<?php") << QStringLiteral("session_start();")
          << QStringLiteral("include(\"aaabbccdd.inc\");") << QStringLiteral("include(\"$DIRINC_GERAL/aaalogados.inc\");")
          << QStringLiteral("include(\"$DIRINC_GERAL/IncGeralEmp.inc\");") << QStringLiteral("?>");
    // document head; the PHP block runs to the end of the page
    p << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") << QStringLiteral("<HTML>")
      << QStringLiteral("<HEAD>") << QStringLiteral("<TITLE>") + o.Titulo + QStringLiteral("</TITLE>")
      << QStringLiteral("<META NAME=\"GENERATOR\" CONTENT=\"PRANCHELO\">") << QStringLiteral("</HEAD>")
      << QStringLiteral("<BODY>") << QStringLiteral("<P>") << QStringLiteral("<?php")
      << QStringLiteral("$fil1 = \"\";") << QStringLiteral("$fil2 = \"\";")
      << QStringLiteral("$plinkprocessar1 = \"\";") << QStringLiteral("$plinkprocessar2 = \"\";");
    // optional filter switch
    if (o.FiltroOpcional)
        p << QStringLiteral("//--------------- filtro opcional ------------------")
          << QStringLiteral("if( isset($_REQUEST['filtra']) )") << QStringLiteral("{")
          << kTab + QStringLiteral("$fil1 = \"?filtra=1\";") << kTab + QStringLiteral("$fil2 = \"&filtra=1\";")
          << QStringLiteral("}") << QStringLiteral("//--------------- fim de filtro opcional -----------");
    // paging setup
    if (o.Paginacao)
        p << QStringLiteral("//----------- paginação 1 -----------------") << QStringLiteral("$pg = 1;")
          << QStringLiteral("if( isset($_REQUEST['pg']) )")
          << kTab + QStringLiteral("$pg = max(1, intval($_REQUEST['pg']));") << QStringLiteral("$LinesPerPage = 100;")
          << QStringLiteral("$skip = ($pg-1)*$LinesPerPage;") << QStringLiteral("$ccc = 0;");
    // back link
    p << QStringLiteral("$linkvoltar = \"<a href=\\\"") + o.LinkVoltar + QStringLiteral("\\\">voltar</a>\";");
    // link values
    if (o.LigaDetalhes)
        p << QStringLiteral("$linkDet = \"") + o.LinkDetalhes + QStringLiteral("\";")
          << QStringLiteral("$campoDet = \"%1\";").arg(o.CampoDetalhes - 1);
    // The picker counts from 1 and $row from 0: entry 3 writes $campoEditar = "2", and PHP treats
    // that numeric string as array index 2.
    if (o.LigaEdicao)
        p << QStringLiteral("$linkEditar = \"") + o.LinkEdicao + QStringLiteral("\";")
          << QStringLiteral("$campoEditar = \"%1\";").arg(o.CampoEdicao - 1);
    // fixed filter: the query's own conditions
    QStringList where;
    consulta.MontaSqlWherePhp(where);
    // Written in every case, so the later tests of $sqlfiltro find it defined even when the query
    // has no conditions.
    p << QStringLiteral("$sqlfiltro = \"\";");
    QStringList filtro;
    // The \n is added after EscapaPhp has run; escaped with the rest, it would reach the SQL as a
    // backslash and an n instead of a line break.
    for (const QString& l : where) filtro << QStringLiteral("$sqlfiltro .= \"") + EscapaPhp(l) + QStringLiteral("\\n\";");
    // With the optional filter, the query's own conditions apply only when the request carries
    // filtra; without the option they apply on every load. The filter lines themselves are the
    // same in both cases, just indented by a tab inside the if.
    if (o.FiltroOpcional) {
        p << QStringLiteral("if( isset($_REQUEST['filtra']) )") << QStringLiteral("{")
          << kTab + QStringLiteral("$sqlfiltro = \"\";");
        for (const QString& l : filtro) p << kTab + l;
        p << QStringLiteral("}");
    } else {
        p << filtro;
    }
    // search, first part
    if (o.Pesquisa) {
        // The search form further down writes the same array for its option values. The page
        // accepts $onde only if in_array finds that exact text here, so both lists must be built
        // from CamposPesquisa in the same way.
        QStringList textos;
        for (const QString& c : o.CamposPesquisa) textos << QLatin1Char('"') + EscapaPhp(c) + QLatin1Char('"');
        // This block has to stand after the fixed filter and before $sql takes $sqlfiltro: it
        // starts a WHERE when the filter is empty and otherwise continues it with AND. Searching
        // a.NOME for ana gives UPPER(a.NOME) LIKE '%ANA%', or 'ANA%' when iniciocpo is set. The
        // search is also kept for the paging links, once with a leading "?" for a link without
        // parameters and once with "&" for one that already has some.
        p << QStringLiteral("//---------------- mecanismo de pesquisa 1 -----------------")
          << QStringLiteral("$pfiltro = array();") << QStringLiteral("$plinkprocessar = \"\";")
          << QStringLiteral("$textos = array( ") + textos.join(QStringLiteral(", ")) + QStringLiteral(" );")
          << QStringLiteral("if( isset($_REQUEST['processar']) )") << QStringLiteral("{")
          << kTab + QStringLiteral("$onde = isset($_REQUEST['onde']) ? $_REQUEST['onde'] : \"\";")
          << kTab + QStringLiteral("$oque = isset($_REQUEST['oque']) ? $_REQUEST['oque'] : \"\";")
          << kTab + QStringLiteral("$iniciocpo = isset($_REQUEST['iniciocpo']) ? $_REQUEST['iniciocpo'] : \"\";")
          << kTab + QStringLiteral("$pfiltro[] = \"onde=\" . urlencode($onde);")
          << kTab + QStringLiteral("$pfiltro[] = \"oque=\" . urlencode($oque);")
          << kTab + QStringLiteral("$pfiltro[] = \"iniciocpo=\" . urlencode($iniciocpo);")
          << kTab + QStringLiteral("$pfiltro[] = \"processar=1\";")
          << kTab + QStringLiteral("// only a column of the page, and the text only as a literal")
          << kTab + QStringLiteral("if( in_array($onde, $textos, true) )") << kTab + QStringLiteral("{")
          << kTab + kTab +
                 QStringLiteral("$padrao = ($iniciocpo != \"\") ? $oque . \"%\" : \"%\" . $oque . \"%\";")
          << kTab + kTab +
                 QStringLiteral("$pcondicao = \"UPPER(\" . $onde . \") LIKE '\" . str_replace(\"'\", \"''\", "
                                "strtoupper($padrao)) . \"'\";")
          << kTab + kTab + QStringLiteral("if( $sqlfiltro == \"\" )")
          << kTab + kTab + kTab + QStringLiteral("$sqlfiltro = \" WHERE ( \" . $pcondicao . \" ) \";")
          << kTab + kTab + QStringLiteral("else")
          << kTab + kTab + kTab + QStringLiteral("$sqlfiltro = $sqlfiltro . \" AND ( \" . $pcondicao . \" ) \";")
          << kTab + QStringLiteral("}") << kTab + QStringLiteral("$plinkprocessar = implode(\"&\", $pfiltro);")
          << kTab + QStringLiteral("$plinkprocessar1 = \"?\" . $plinkprocessar;")
          << kTab + QStringLiteral("$plinkprocessar2 = \"&\" . $plinkprocessar;") << QStringLiteral("}")
          << QStringLiteral("//-------------fim mecanismo de pesquisa 1 -----------------");
    }
    // title bar
    p << QStringLiteral("$titulo = \"<table width='100%'><tr>\\n\";")
      << QStringLiteral("$titulo .= \"<td width='25%'>\\t\" . $linkvoltar;");
    // The link works as a switch: when filtra is in the request it leads to the bare page,
    // otherwise it adds ?filtra=1.
    if (o.FiltroOpcional)
        p << QStringLiteral("if( isset($_REQUEST['filtra']) )")
          << kTab + QStringLiteral("$titulo .= \" / <a href=\\\"\" . htmlspecialchars($_SERVER['PHP_SELF']) . "
                                   "\"\\\">filtra</a>\";")
          << QStringLiteral("else")
          << kTab + QStringLiteral("$titulo .= \" / <a href=\\\"\" . htmlspecialchars($_SERVER['PHP_SELF']) . "
                                   "\"?filtra=1\\\">filtra</a>\";");
    // The right cell links to the paginar anchor, which is written only together with the paging
    // links; without paging a blank fills the cell. The quotes inside the tags are escaped because
    // all this lies within PHP strings.
    p << QStringLiteral("$titulo .= \"</td>\\n\";")
      << QStringLiteral("$titulo .= \"<td width='50%' align='center'>\\t<h3>") + o.Cabecalho +
             QStringLiteral("</h3></td>\\n\";")
      << QStringLiteral("$titulo .= \"<td width='25%' align='right'>\\t") +
             (o.Paginacao ? QStringLiteral("<a href=\\\"#paginar\\\">paginar</a>") : QStringLiteral("&nbsp;")) +
             QStringLiteral("</td>\\n\";")
      << QStringLiteral("$titulo .= \"</tr></table>\\n\";");
    // SQL text: one string over the column, FROM and join lines
    p << (o.Paginacao ? QStringLiteral("$sql = \" SELECT FIRST $LinesPerPage SKIP $skip ")
                      : QStringLiteral("$sql = \" SELECT "));
    // The PHP string opened just above stays open across these lines, so they carry no quotes of
    // their own. Its $LinesPerPage and $skip are left unescaped on purpose of the syntax: PHP
    // fills them in when the page runs, so pg=3 skips (3-1)*100 = 200 rows.
    for (int k = 0; k < n; ++k) p << kTab + EscapaPhp(expr[k]) + (k + 1 < n ? QStringLiteral(", ") : QString());
    // FROM and the joins are gathered apart from p so that the closing quote can go on whichever
    // line is last. The FROM line is always there, so corpo.last() is valid even without joins.
    QStringList corpo;
    const QString tabela = principal.NomeTabela;
    // Firebird folds an unquoted name to upper case, so a name that fails TextoMaiusculo gets SQL
    // quotes to keep its case. They are added before EscapaPhp, as they sit inside the PHP string:
    // Clientes is written as \"Clientes\".
    corpo << kTab + QStringLiteral("FROM ") +
                 EscapaPhp(Rotinasgerais::TextoMaiusculo(tabela) ? tabela : QLatin1Char('"') + tabela + QLatin1Char('"')) +
                 QLatin1Char(' ') + principal.Apelido;
    QStringList joins;
    consulta.MontaSqlJoins(joins, true);
    for (const QString& l : joins) corpo << kTab + EscapaPhp(l);
    corpo.last() += QStringLiteral("\";");
    p << corpo;
    // The filter is joined when the page runs, because the request decides what it holds. It must
    // follow the joins and precede ORDER BY, as SQL fixes the order of the clauses.
    p << QStringLiteral("if( $sqlfiltro != \"\" )") << kTab + QStringLiteral("$sql = $sql . \" \" . $sqlfiltro . \" \";");
    QStringList ordem;
    consulta.MontaSqlOrderBy(ordem);
    // The blanks at both ends keep each piece apart from the text before and after it, since the
    // statements join them without a line break.
    for (const QString& l : ordem) p << QStringLiteral("$sql = $sql . \" ") + EscapaPhp(l) + QStringLiteral(" \";");
    // Gera writes no definition of $conexao, nor of exibeinformacao used for the cells, so the
    // page has to get both from code it includes.
    p << QStringLiteral("$resultado = ibase_query($conexao, $sql);") << QStringLiteral("if( !$resultado )")
      << kTab + QStringLiteral("die(\"<p>erro comando sql \" . htmlspecialchars($sql));");
    // result table
    p << QStringLiteral("echo \"<HR><h3 align='center'>\" . $titulo . \"</H3>\\n\";")
      << QStringLiteral("echo \"<table width='100%' border bordercolor='red'>\\n\";")
      << QStringLiteral("// --------------------- CABEÇALHO ----------------------------");
    // header row
    if (o.FormatoFormulario) {
        // In the form layout each record takes n table rows, one per column, with name and content
        // side by side. It has no operations cell, so PosicaoOperacoes plays no part here.
        p << QStringLiteral("echo \"<tr><th>NOME</th><th>CONTEUDO</th></tr>\\n\";");
    } else {
        p << QStringLiteral("echo \"<tr>\\n\";");
        for (int k = 0; k < n; ++k) {
            p << QStringLiteral("echo \"<th>") + EscapaPhp(nome[k]) + QStringLiteral("</th>\\n\";");
            // This condition must match the one in the row loop below; if they differed, headings
            // and cells would be out of step.
            if (operacoes && k == aposColuna) p << QStringLiteral("echo \"<th>operações</th>\\n\";");
        }
        p << QStringLiteral("echo \"</tr>\\n\";");
    }
    // totals start
    if (o.SomaValores)
        for (int k = 0; k < n; ++k) p << QStringLiteral("$tot%1 = 0;").arg(k);
    // rows
    p << QStringLiteral("// ---------------------- REGISTROS ----------------------------")
      << QStringLiteral("while( $row = ibase_fetch_row($resultado) )") << QStringLiteral("{");
    // $ccc is compared with $LinesPerPage after the loop: 37 rows read leave proxima as plain
    // text, 100 make it a link.
    if (o.Paginacao)
        p << kTab + QStringLiteral("//----------- paginação 2 -----------------")
          << kTab + QStringLiteral("$ccc++; // linhas lidas, para comparar com linhas da página");
    if (o.SomaValores) {
        // The sums are written inside a PHP block comment, so they appear in the page's source but
        // do not run.
        p << kTab + QStringLiteral("/*");
        // arg replaces every %1 in the text, so one call fills all three places: k = 2 gives $tot2
        // = $tot2 + $row[2];
        for (int k = 0; k < n; ++k) p << kTab + QStringLiteral("$tot%1 = $tot%1 + $row[%1];").arg(k);
        p << kTab + QStringLiteral("*/");
    }
    if (o.FormatoFormulario) {
        // arg(k) binds to the last literal alone, before the pieces are joined, so a "%1" within a
        // column name stays untouched.
        for (int k = 0; k < n; ++k)
            p << kTab + QStringLiteral("echo \"<tr><td>") + EscapaPhp(nome[k]) +
                     QStringLiteral("</td><td>\" . exibeinformacao($row[%1]) . \"</td></tr>\\n\";").arg(k);
    } else {
        p << kTab + QStringLiteral("echo \"<tr>\\n\";");
        for (int k = 0; k < n; ++k) {
            p << kTab + QStringLiteral("echo \"<td>\" . exibeinformacao($row[%1]) . \"</td>\\n\";").arg(k);
            // Only the column before the operations cell goes further; for the others the row
            // moves on to the next column.
            if (!operacoes || k != aposColuna) continue;
            // the operations cell
            if (o.LigaDetalhes)
                p << kTab + QStringLiteral("echo \"<td><a href=\\\"\" . $linkDet . \"?cod=\" . $row[$campoDet] . \"") +
                         Parametros(o.ParametrosDetalhes) + QStringLiteral("\\\">detalhes</a>") +
                         (o.LigaEdicao ? QStringLiteral(" / \";") : QStringLiteral("</td>\\n\";"));
            // Both links share one table cell. When details are on, their line has already opened
            // the cell and ended in " / ", so the edit links add no <td> of their own; with edit
            // alone they open it. In either case the edit part closes it.
            if (o.LigaEdicao) {
                const QString extra = Parametros(o.ParametrosEdicao);
                // These three lines form a single PHP echo, held together by the dot that ends the
                // first two. The links differ only in op, a for alterar and e for excluir; $fil2
                // takes the filter state along to the edit page.
                p << kTab + QStringLiteral("echo \"") + (o.LigaDetalhes ? QString() : QStringLiteral("<td>")) +
                         QStringLiteral("<a href=\\\"\" . $linkEditar . \"?cod=\" . $row[$campoEditar] . \"&op=a\" . "
                                        "$fil2 . \"") +
                         extra + QStringLiteral("\\\">alterar</a> / \" .")
                  << kTab + kTab +
                         QStringLiteral("\"<a href=\\\"\" . $linkEditar . \"?cod=\" . $row[$campoEditar] . \"&op=e\" . "
                                        "$fil2 . \"") +
                         extra + QStringLiteral("\\\">excluir</a>\" .")
                  << kTab + kTab + QStringLiteral("\"</td>\\n\";");
            }
        }
        p << kTab + QStringLiteral("echo \"</tr>\\n\";");
    }
    p << QStringLiteral("}");
    // totals row, left inside a comment
    if (o.SomaValores) {
        p << QStringLiteral("// ------------------------ TOTAIS ----------------------------") << QStringLiteral("/*")
          << QStringLiteral("echo \"<tr>\\n\";");
        for (int k = 0; k < n; ++k)
            p << QStringLiteral("echo \"<td>\" . formata_valor($tot%1) . \"</td>\\n\";").arg(k);
        // The closing mark must come before the table end below, or the rest of the PHP code would
        // fall into the comment.
        p << QStringLiteral("echo \"</tr>\\n\";") << QStringLiteral("*/");
    }
    // table end
    p << QStringLiteral("echo \"</table>\\n\";");
    // paging links
    if (o.Paginacao)
        p << QStringLiteral("//----------- paginação 3 -----------------") << QStringLiteral("echo \"<div align='center'>\\n\";")
          << QStringLiteral("$linkmov = \"<a href=\\\"\" . htmlspecialchars($_SERVER['PHP_SELF']);")
          << QStringLiteral("if( $pg > 1 )") << QStringLiteral("{")
          << kTab + QStringLiteral("$inicio = $linkmov . htmlspecialchars($fil1 != \"\" ? $fil1 . $plinkprocessar2 : "
                                   "$plinkprocessar1) . \"\\\">inicio</a>\";")
          << kTab + QStringLiteral("$anterior = $linkmov . \"?pg=\" . ($pg-1) . htmlspecialchars($fil2 . "
                                   "$plinkprocessar2) . \"\\\">anterior</a>\";")
          << QStringLiteral("}") << QStringLiteral("else") << QStringLiteral("{")
          << kTab + QStringLiteral("$inicio = \"inicio\";") << kTab + QStringLiteral("$anterior = \"anterior\";")
          << QStringLiteral("}") << QStringLiteral("if( $ccc < $LinesPerPage )")
          << kTab + QStringLiteral("$proxima = \"proxima\";") << QStringLiteral("else")
          << kTab + QStringLiteral("$proxima = $linkmov . \"?pg=\" . ($pg+1) . htmlspecialchars($fil2 . "
                                   "$plinkprocessar2) . \"\\\">proxima</a>\";")
          << QStringLiteral("echo $inicio . \" | \" . $anterior . \" | \" . $proxima . \"\\n\";")
          << QStringLiteral("echo \"<a name=\\\"paginar\\\"></a>\\n\";")
          << QStringLiteral("echo \"<p>\" . $linkvoltar . \"</p>\\n\";") << QStringLiteral("echo \"</div>\\n\";");
    // chart of accounts
    if (o.PlanoContas) p << QStringLiteral("include(\"../inc//linkplanocontas.inc\");");
    // footer
    p << QStringLiteral("// ------------------------ RODAPE ----------------------------");
    // new record
    if (o.LigaEdicao)
        p << QStringLiteral("echo \"<p align='center'><a href=\\\"\" . $linkEditar . \"?cod=0&op=i\" . $fil2 . \"") +
                 Parametros(o.ParametrosEdicao) + QStringLiteral("\\\">Incluir Novo</a></p>\\n\";");
    // search form
    if (o.Pesquisa) {
        // Values and labels are paired by position, though textos comes from CamposPesquisa and
        // textos2 from all select columns. CamposPesquisa must therefore follow the select list
        // from its first column: with a.COD and a.NOME, k = 1 shows NOME and submits a.NOME.
        // $c_arr counts CamposPesquisa, so surplus labels are not shown.
        QStringList textos, textos2;
        for (const QString& c : o.CamposPesquisa) textos << QLatin1Char('"') + EscapaPhp(c) + QLatin1Char('"');
        for (const QString& c : nome) textos2 << QLatin1Char('"') + EscapaPhp(c) + QLatin1Char('"');
        // The form posts to the page itself, with filtra in the address or a hidden field so the
        // filter survives a search. The NAO button sends no processar, which makes the first
        // search block skip its condition and brings back the unsearched list.
        p << QStringLiteral("//---------------- mecanismo de pesquisa 2 -----------------")
          << QStringLiteral("$textos2 = array( ") + textos2.join(QStringLiteral(", ")) + QStringLiteral(" );")
          << QStringLiteral("$textos = array( ") + textos.join(QStringLiteral(", ")) + QStringLiteral(" );")
          << QStringLiteral("$c_arr = %1;").arg(o.CamposPesquisa.size())
          << QStringLiteral("$onde = isset($_REQUEST['onde']) ? $_REQUEST['onde'] : \"\";")
          << QStringLiteral("$oque = isset($_REQUEST['oque']) ? $_REQUEST['oque'] : \"\";")
          << QStringLiteral("echo \"<FORM METHOD='POST' ACTION=\\\"\" . htmlspecialchars($_SERVER['PHP_SELF'] . $fil1) . "
                            "\"\\\">\\n\";")
          << QStringLiteral("echo \"PESQUISAR: <INPUT TYPE='text' NAME='oque' VALUE=\\\"\" . htmlspecialchars($oque) . "
                            "\"\\\">\\n\";")
          << QStringLiteral("echo \" NO CAMPO <SELECT NAME='onde' SIZE='1'>\\n\";")
          << QStringLiteral("for( $k = 0; $k < $c_arr; $k++ )") << QStringLiteral("{")
          << kTab + QStringLiteral("$marca = ($textos[$k] == $onde) ? \" SELECTED\" : \"\";")
          << kTab + QStringLiteral("echo \"<OPTION VALUE=\\\"\" . htmlspecialchars($textos[$k]) . \"\\\"\" . $marca . "
                                   "\">\" . htmlspecialchars($textos2[$k]) . \"</OPTION>\\n\";")
          << QStringLiteral("}") << QStringLiteral("echo \"</SELECT>\\n\";")
          << QStringLiteral("$marca = isset($_REQUEST['iniciocpo']) ? \" CHECKED\" : \"\";")
          << QStringLiteral("echo \" inicio do campo <INPUT TYPE='checkbox' NAME='iniciocpo' VALUE='1'\" . $marca . "
                            "\">\\n\";")
          << QStringLiteral("echo \"<INPUT TYPE='submit' NAME='processar' VALUE='localizar'>\\n\";")
          << QStringLiteral("echo \"<INPUT TYPE='submit' NAME='NAO' VALUE='NÃO LOCALIZAR'>\\n\";")
          << QStringLiteral("if( isset($_REQUEST['filtra']) )")
          << kTab + QStringLiteral("echo \"<INPUT TYPE='hidden' NAME='filtra' VALUE='1'>\\n\";")
          << QStringLiteral("echo \"</FORM><p>&nbsp;\\n\";")
          << QStringLiteral("//------------- fim mecanismo de pesquisa 2 -----------------");
    }
    // end
    p << QStringLiteral("?>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The lines carry no line ends of their own; joining or saving them is up to the caller.
    return p;
}

}  // namespace PaginaPhp
