/*
 * Translates kind codes to names and back, keeps the last database folder in an ini file, decides
 * whether a file may be overwritten and writes the class description of a query's rows. The
 * lookups are thin wrappers over two templates that search fixed tables, where an entry's position
 * is its code. Both folder routines reach the ini file through Configuracao, which picks the
 * shared object or a temporary one. The changeable texts at the top are state shared through the
 * header.
 */
#include "tools/structure/tooldb/RotinasPranchelo.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>

#include <array>
#include <memory>

namespace pranchelo {

const QString LinhaSeparadora = QStringLiteral("//") + QString(76, QLatin1Char('-'));
const QString Recuo = QStringLiteral("    ");
// These texts start empty. The header's second names, such as DeclEditaDados, are references to
// them, so a write through one name is seen through the other.
QString PrefixoClasse;
QString TipoRetorno;
QString NomeEditaDados;
QString DeclaracaoEditaDados;
QString CabecalhoEditaDados;
QString NomeConfereDados;
QString DeclaracaoConfereDados;
QString CabecalhoConfereDados;
QString NomeFuncaoNaoExcluir;
QString NomeFuncaoTemRegSubord;

namespace {

template <size_t N>
QString Nome(const std::array<const char*, N>& tabela, int indice) {
    if (indice < 0 || size_t(indice) >= N) return QString();
    return QString::fromUtf8(tabela[size_t(indice)]);
}

// The match is exact, case included. A name that is not in the table gives 0, the code of the
// first entry: in kBancos "mysql" gives 4 and "MySQL" gives 0.
template <size_t N>
int Codigo(const std::array<const char*, N>& tabela, const QString& nome) {
    for (size_t i = 0; i < N; ++i)
        if (nome == QString::fromUtf8(tabela[i])) return int(i);
    return 0;
}

// The position is the code: "paradox" is 0 and "postgree" is 5. An entry put in the middle
// renumbers those after it, so new names belong at the end.
const std::array<const char*, 6> kBancos = {"paradox", "dbase", "interbase", "msaccess", "mysql", "postgree"};
const std::array<const char*, 2> kObjetos = {"consulta", "tabela"};
const std::array<const char*, 4> kAssociacoes = {"um para um", "um para diversos", "diversos para um",
                                                 "diversos para diversos"};

// Prefers the shared IniArquivos. Without it, a new object is made and handed to the caller's
// unique_ptr, so the returned reference is good only while that pointer lives; callers declare it
// before the call.
ini::IniFile& Configuracao(std::unique_ptr<ini::IniFile>& proprio) {
    if (IniArquivos) return *IniArquivos;
    proprio = std::make_unique<ini::IniFile>(CaminhoArquivosCfg());
    return *proprio;
}

}  // namespace

QString NomeTipoBancoDados(int indice) { return Nome(kBancos, indice); }
int CodigoTipoBancoDados(const QString& nome) { return Codigo(kBancos, nome); }
QString NomeTipoObjetoProjeto(int indice) { return Nome(kObjetos, indice); }
int CodigoTipoObjetoProjeto(const QString& nome) { return Codigo(kObjetos, nome); }
QString NomeTipoAssociacao(int indice) { return Nome(kAssociacoes, indice); }
int CodigoTipoAssociacao(const QString& nome) { return Codigo(kAssociacoes, nome); }

// The copy is needed because replace edits the string in place.
QString DuplicaBarras(const QString& texto) { return QString(texto).replace(QLatin1Char('\\'), QStringLiteral("\\\\")); }

QString PastaDoCaminho(const QString& caminho) { return DiretorioCaminho(caminho); }

void GravaIniPathDb(const QString& caminho) {
    std::unique_ptr<ini::IniFile> proprio;
    Configuracao(proprio).WriteString(QStringLiteral("PATH"), QStringLiteral("DB"), PastaDoCaminho(caminho));
}

QString LeIniPathDb() {
    std::unique_ptr<ini::IniFile> proprio;
    // With nothing kept, the chooser starts in the program folder.
    const QString pasta = Configuracao(proprio).ReadString(QStringLiteral("PATH"), QStringLiteral("DB"),
                                                           Rotinasgerais::DiretorioAplicacao());
    // A drive root stands for the folder it means on this system, also as
    // the bare drive that a file at the root leaves ("C:" of "C:\x.gdb").
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):(\\\\|$)"));
    const QRegularExpressionMatch m = drive.match(pasta);
    if (!m.hasMatch()) return pasta;
    // Three characters are the letter, the colon and the backslash: "C:\dados" leaves "dados",
    // which is joined to the root for drive C. "C:" and "C:\" leave nothing and give the root
    // itself.
    const QString resto = pasta.mid(3);
    return resto.isEmpty() ? RaizDoDrive(m.captured(1)) : MontaCaminho(RaizDoDrive(m.captured(1)), resto);
}

bool PodeGravarArquivo(const QString& escolhido, const QString& arquivo) {
    // The question is skipped only for the very name the chooser asked about. With "x.cpp" chosen,
    // an existing "x.h" still goes on to the question below.
    if (ui::dialogs().SaveFileAsksToReplace() && arquivo == escolhido) return true;
    if (!Rotinasgerais::ExisteArquivo(arquivo)) return true;
    return Rotinasgerais::Pergunta(QStringLiteral("Arquivo ") + arquivo + QString::fromUtf8(" Existe. Deseja substituí-lo"));
}

bool CampoEhChavePrimaria(const QString& campo, const std::vector<DefinicaoIndice>& indices) {
    if (indices.empty()) return false;
    // Only the first definition counts: with "CODIGO;ITEM" first, ITEM gives true, while a field
    // listed only in a later index gives false.
    return indices.front().Fields.contains(campo);
}

void TextoClasseTInf(fb::Query& dataset, const QString& arquivo) {
    const auto texto = [&dataset](const char* coluna) {
        return Rotinasgerais::Trim(dataset.FieldByName(QLatin1String(coluna)).AsString());
    };
    QStringList linhas;
    linhas << QStringLiteral("NomeClasse=TInf_") + (dataset.IsEmpty() ? QString() : texto("NOME_TABELA"))
           << QStringLiteral("CriaOperadorAtribuicao=1") << QStringLiteral("CPP") << QStringLiteral("CriaOperadorBool=1")
           << QStringLiteral("CriaOperadorNot=1") << QStringLiteral("CriaPassaTStringGrid=1")
           << QStringLiteral("CriaPassaTDataSet=1");
    // The columns are required even when there is no row.
    for (const char* c : {"NOME_TABELA", "NOME_CAMPO", "TIPO_VARIAVEL", "TIPO_AS"})
        if (dataset.FieldIndex(QLatin1String(c)) < 0)
            throw Rotinasgerais::Erro(QStringLiteral("campo ") + QLatin1String(c) + QStringLiteral(" não encontrado"));
    for (dataset.First(); !dataset.Eof(); dataset.Next()) {
        const QString tipo = texto("TIPO_VARIAVEL");
        // One line per field, with nine values and a closing comma. An int field CODIGO with
        // TIPO_AS AsInteger becomes "$01,public,int,CODIGO,0,0,0,0,AsInteger,"; for AnsiString the
        // fifth value is a pair of double quotes instead of 0.
        linhas << QStringList{QStringLiteral("$01"), QStringLiteral("public"), tipo, texto("NOME_CAMPO"),
                              tipo == QLatin1String("AnsiString") ? QStringLiteral("\"\"") : QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), texto("TIPO_AS")}
                          .join(QLatin1Char(',')) +
                      QLatin1Char(',');
    }
    Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    ui::ShowMessage(QStringLiteral("exportado para ") + arquivo);
}

}  // namespace pranchelo
