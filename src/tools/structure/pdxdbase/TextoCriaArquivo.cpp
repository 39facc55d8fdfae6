/*
 * Builds generated C++ source from field and index definitions the caller has already read. One
 * function appends, in order, the steps the generated program will run: close and name the table,
 * define the fields, create and open it, then add the indexes. The same field list is then walked
 * three more times for the edit-box blocks. Lines are only appended, so whatever linhas already
 * holds stays in front.
 */
#include "tools/structure/pdxdbase/TextoCriaArquivo.h"

#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"

namespace pranchelo {

namespace {

const QString kRecuo = QStringLiteral("    ");
const QString kSeparador = QStringLiteral("//----------------------------------------------");
const QChar kAspas = QLatin1Char('"');

// Only wraps the text; paths go through DuplicaBarras first, because a backslash inside a C++
// literal starts an escape.
QString Aspas(const QString& t) { return kAspas + t + kAspas; }

}  // namespace

void MontaTextoCriaArquivo(const QString& nomeBanco, const QString& nomeTabela,
                           const std::vector<desktop::DefCampo>& campos, const std::vector<desktop::DefIndice>& indices,
                           QStringList& linhas, const QString& notaIndices) {
    linhas << kSeparador << QStringLiteral("//---------------- CriaArquivo -----------------")
           << kRecuo + QStringLiteral("TIndexOptions aa;") << kRecuo + QStringLiteral("if( TbCria->Active ) TbCria->Close();")
           << kRecuo + QStringLiteral("TbCria->DatabaseName = ") +
                  (nomeBanco.isEmpty() ? QStringLiteral("\"\"") : Aspas(DuplicaBarras(nomeBanco))) + QLatin1Char(';')
           << kRecuo + QStringLiteral("TbCria->Exclusive = true;")
           << kRecuo + QStringLiteral("TbCria->TableName = ") + Aspas(DuplicaBarras(nomeTabela)) + QLatin1Char(';')
           << kRecuo + QStringLiteral("TbCria->FieldDefs->Clear();");
    // The last argument of the generated Add is Required; it is written as false for every field,
    // so key fields are not marked either.
    for (const desktop::DefCampo& c : campos)
        linhas << kRecuo + QStringLiteral("TbCria->FieldDefs->Add( ") + Aspas(c.Name) + QStringLiteral(", ") +
                      StringTipoCampo(c.DataType) + QStringLiteral(" , ") + QString::number(c.Size) +
                      QStringLiteral(", false );");
    linhas << kRecuo + QStringLiteral("TbCria->CreateTable();") << kRecuo + QStringLiteral("TbCria->Open();");
    // Options is a bit set, so one index can give several lines: primary plus unique writes both,
    // in this order.
    static const std::pair<int, const char*> kOpcoes[] = {
        {desktop::ixPrimary, "aa << ixPrimary;"},
        {desktop::ixUnique, "aa << ixUnique;"},
        {desktop::ixDescending, "aa << ixDescending;"},
        {desktop::ixCaseInsensitive, "aa << ixCaseInsensitive;"},
        {desktop::ixExpression, "aa << ixExpression;"},
    };
    for (const desktop::DefIndice& d : indices) {
        // The generated code reuses one aa for all indexes; without this line an index would
        // inherit the options of the one before it.
        linhas << kRecuo + QStringLiteral("aa.Clear();");
        for (const auto& [bit, texto] : kOpcoes)
            if (d.Options & bit) linhas << kRecuo + QLatin1String(texto);
        linhas << kRecuo + QStringLiteral("TbCria->AddIndex( ") + Aspas(d.Name) + QStringLiteral(", ") + Aspas(d.Fields) +
                      QStringLiteral(", aa );")
               << kRecuo + QStringLiteral("TbCria->Close();");
    }
    if (!notaIndices.isEmpty()) linhas << kRecuo + QStringLiteral("// ") + notaIndices;
    linhas << kSeparador << QStringLiteral("// ApagaEdits");
    // The field name becomes part of an identifier here: a field Nome gives EdNome->Text = "";
    for (const desktop::DefCampo& c : campos)
        linhas << kRecuo + QStringLiteral("Ed") + c.Name + QStringLiteral("->Text = \"\";");
    linhas << kSeparador << QStringLiteral("// EnviaDadosParaArquivo");
    for (const desktop::DefCampo& c : campos)
        linhas << kRecuo + QStringLiteral("TbManutencao->FieldByName( ") + Aspas(c.Name) + QStringLiteral(" )->AsString = ") +
                      kRecuo + QStringLiteral("Ed") + c.Name + QStringLiteral("->Text;");
    linhas << kSeparador << QStringLiteral("// CarregaDadosDoArquivo");
    for (const desktop::DefCampo& c : campos)
        linhas << kRecuo + QStringLiteral("Ed") + c.Name + QStringLiteral("->Text = ") + kRecuo +
                      QStringLiteral("TbManutencao->FieldByName( ") + Aspas(c.Name) + QStringLiteral(" )->AsString;");
}

}  // namespace pranchelo
