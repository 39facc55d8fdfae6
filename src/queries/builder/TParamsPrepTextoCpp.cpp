/*
 * Generates the C++ source of two query functions from lines of SQL and a few names: one opens the
 * query, the other fetches a single record by its code. PreparaTexto checks the names and then
 * calls TextoAbreTabela and TextoObtemDados, which write the function bodies into TextoCpp and
 * return the matching declarations. That order is required, because the first replaces the
 * contents of TextoCpp and the second appends to them.
 */
#include "queries/builder/TParamsPrepTextoCpp.h"

#include "ui/Dialogs.h"

namespace {

const QString kSeparador = QStringLiteral("//") + QString(75, QLatin1Char('-'));
const QString kOito = QString(8, QLatin1Char(' '));
const QString kDoze = QString(12, QLatin1Char(' '));

// "qqq->SQL->Add( "<texto>" );" after the blanks.
QString Add(const QString& recuo, const QString& texto) {
    // The text becomes a C++ string literal, so it is escaped here and must arrive unescaped:
    // SELECT "Nome" is written as "SELECT \"Nome\"".
    return recuo + QStringLiteral("qqq->SQL->Add( \"") + TParamsPrepTextoCpp::EscapaCpp(texto) +
           QStringLiteral("\" );");
}

// From "    AnsiString mens;" to "        qqq->SQL->Clear();".
QStringList Abertura() {
    // The lines end inside an open try block, so whoever uses them has to write its closing brace
    // and the catch.
    return {QStringLiteral("    AnsiString mens;"),
            QStringLiteral("    TDataSource *sss = PegaQueryGenericoVazio();"),
            QStringLiteral("    if( !sss )"),
            QStringLiteral("    {"),
            kOito + QStringLiteral("throw Exception( \"NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)\" );"),
            QStringLiteral("    }"),
            QStringLiteral("    TIBQuery *qqq = (TIBQuery*)sss->DataSet;"),
            QStringLiteral("    try"),
            QStringLiteral("    {"),
            QStringLiteral("        qqq->Close();"),
            QStringLiteral("        qqq->SQL->Clear();")};
}

}  // namespace

TParamsPrepTextoCpp::TParamsPrepTextoCpp() { Limpa(); }

void TParamsPrepTextoCpp::Limpa() {
    NomeFrMens.clear();
    NomeModArquivos.clear();
    NomeFuncao.clear();
    NomeCad.clear();
    NomeTabela.clear();
    // Empties the attached lists themselves and keeps the pointers, so whoever else holds a list
    // sees it emptied too.
    if (TextoOrigem) TextoOrigem->clear();
    if (TextoCpp) TextoCpp->clear();
}

QString TParamsPrepTextoCpp::EscapaCpp(const QString& texto) {
    QString r;
    r.reserve(texto.size() + 4);
    for (QChar c : texto) {
        // Without the backslash, a quote in the SQL would end the generated literal early.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

void TParamsPrepTextoCpp::PreparaTexto() {
    const QStringList origem = TextoOrigem ? *TextoOrigem : QStringList();
    // Only a warning, and the work goes on. No lines or a single empty line count as empty; two
    // empty lines join to a line break and do not.
    if (origem.join(QLatin1Char('\n')).isEmpty()) ui::ShowMessage(QStringLiteral("Texto origem vazio"));
    if (NomeModArquivos.isEmpty())
        ui::ShowMessage(QStringLiteral("Variável [NomeModArquivos] vazio"));
    else if (NomeFuncao.isEmpty())
        ui::ShowMessage(QStringLiteral("Variável [NomeFuncao] vazio"));
    else if (NomeFrMens.isEmpty())
        ui::ShowMessage(QStringLiteral("Variável [NomeFrMens] vazio"));
    // From here on a missing name stops the work before TextoCpp is touched, whereas the messages
    // above do not.
    if (NomeCad.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Variável [NomeCad] vazio"));
        return;
    }
    if (NomeTabela.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Variável nome da tabela vazio"));
        return;
    }
    if (!TextoCpp) return;
    // Both declarations are held back until the two bodies are in TextoCpp, so that they end up
    // together under the heading at the end.
    const QString abre = TextoAbreTabela();
    const QString obtem = TextoObtemDados();
    *TextoCpp << QString() << QStringLiteral("CABEÇALHO FUNÇÕES PARA T") + NomeModArquivos + QStringLiteral(".H")
              << abre << obtem;
}

QString TParamsPrepTextoCpp::TextoAbreTabela() {
    QStringList l;
    l << kSeparador
      << QStringLiteral("TDataSource* __fastcall T") + NomeModArquivos + QStringLiteral("::") + NomeFuncao +
             QStringLiteral("( AnsiString ordem )")
      << QStringLiteral("{") << Abertura();
    if (TextoOrigem)
        for (const QString& linha : *TextoOrigem) {
            // The generated function uses this line when ordem is empty and otherwise puts ordem
            // in its place. The whole ORDER BY clause should stand on this one line, since lines
            // after it are added in both cases.
            if (linha.toUpper().contains(QStringLiteral("ORDER BY")))
                l << QStringLiteral("        if( ordem.IsEmpty() )") << Add(kDoze, linha)
                  << QStringLiteral("        else")
                  << kDoze + QStringLiteral("qqq->SQL->Add( \"ORDER BY \"+ordem );");
            else
                l << Add(kOito, linha);
        }
    // The generated catch passes the message and the SQL to the NomeFrMens object before throwing
    // again, so the function's caller also learns of the error. On success the query stays open
    // and its data source is returned.
    l << QStringLiteral("        qqq->Open();") << QStringLiteral("    }") << QStringLiteral("    catch( Exception &e )")
      << QStringLiteral("    {")
      << kOito + QStringLiteral("mens = \"erro rotina ") + EscapaCpp(NomeModArquivos) + QStringLiteral("::") +
             EscapaCpp(NomeFuncao) + QStringLiteral(":\"+ e.Message;")
      << kOito + NomeFrMens + QStringLiteral("->Execute( mens, qqq->SQL );")
      << QStringLiteral("        throw Exception( mens );") << QStringLiteral("    }") << QStringLiteral("    return sss;")
      << QStringLiteral("}");
    // Assigning drops whatever the list held from an earlier run.
    if (TextoCpp) *TextoCpp = l;
    return QStringLiteral("    TDataSource* __fastcall ") + NomeFuncao + QStringLiteral("( AnsiString ordem );");
}

QString TParamsPrepTextoCpp::TextoObtemDados() {
    QStringList l;
    // Unlike the first function, this one returns a record by value and closes its query before
    // returning; when no row matches, rt comes back without CarregaDados having been called.
    l << kSeparador << QStringLiteral("// função obtem dados da tabela cadastro")
      << NomeCad + QStringLiteral(" __fastcall T") + NomeModArquivos + QStringLiteral("::ObtemDados") + NomeCad +
             QStringLiteral("( AnsiString cod )")
      << QStringLiteral("{") << QStringLiteral("    ") + NomeCad + QStringLiteral(" rt;") << Abertura()
      << Add(kOito, QStringLiteral("SELECT ")) << Add(kOito, QStringLiteral("*"))
      << Add(kOito, QStringLiteral("FROM ") + NomeTabela)
      << kOito + QStringLiteral("qqq->SQL->Add( \"WHERE CODIGO = \"+cod );") << QStringLiteral("        qqq->Open();")
      << QStringLiteral("        qqq->First();") << QStringLiteral("        if( !qqq->Eof )")
      << QStringLiteral("            rt.CarregaDados( qqq );") << QStringLiteral("        qqq->Close();")
      << QStringLiteral("        FechaQueryGenerico( qqq );") << QStringLiteral("    }")
      << QStringLiteral("    catch( Exception &e )") << QStringLiteral("    {")
      << kOito + QStringLiteral("mens = \"erro rotina ") + EscapaCpp(NomeModArquivos) + QStringLiteral("::ObtemDados") +
             EscapaCpp(NomeFuncao) + QStringLiteral(":\"+ e.Message;")
      << kOito + NomeFrMens + QStringLiteral("->Execute( mens, qqq->SQL );")
      << QStringLiteral("        throw Exception( mens );") << QStringLiteral("    }") << QStringLiteral("    return rt;")
      << QStringLiteral("}");
    if (TextoCpp) *TextoCpp << l;
    return QStringLiteral("    ") + NomeCad + QStringLiteral(" __fastcall ObtemDados") + NomeCad +
           QStringLiteral("( AnsiString cod );");
}
