#include "records/Geralbrevanton.h"
#include "common/PerguntaSeAbre.h"

#include "common/IniAplicacao.h"
#include "common/PastasComFalhas.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "text/ValueText.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/ItensNaJanela.h"
#include "text/EscritorArquivo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTableWidget>

#include <stdexcept>
#include <utility>

namespace Geralbrevanton {

// Built in this order at start-up: the revenue codes, the anticipation date,
// then the audit's parameter list before the application's (destroyed in the
// reverse order at the end).
QString ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
QString ReceitasAntecParcial = QStringLiteral("2175");
QString DataInicioAPEmissao;
int CorTelaAntTotal = 65535;
int CorTelaAntParcial = 65280;
TListaParamBrevanton ParametrosEmp;
TListaParamBrevanton ParametrosApl;
QStringList* ListaConverteCfop = nullptr;
const QString SeparadorCampos = QStringLiteral("|");

namespace {

using namespace Rotinasgerais;

// The folder, created when it does not exist; the path comes back whether or
// not the creation succeeded (CriaDiretorio reports a failure itself).
QString Garante(const QString& pasta) {
    if (!ExisteDiretorio(pasta)) CriaDiretorio(pasta);
    return pasta;
}

// The same, the failures appended to falhas when it is given.
QString Garante(const QString& pasta, QStringList* falhas) {
    if (!falhas) return Garante(pasta);
    if (!ExisteDiretorio(pasta)) CriaDiretorio(pasta, *falhas);
    return pasta;
}

double LeSaldo(const QString& nome) {
    return Rotinasgerais::LeValorGravado(nome, ParametrosEmp.Valor(QStringLiteral("4"), nome), 2, QLatin1Char(','))
        .toDouble();
}

void GravaSaldo(const QString& nome, double valor) {
    ParametrosEmp.AtribuiValor(QStringLiteral("4"), nome, text::FloatToStr(valor));
}

}  // namespace

QString DirPreencheTabelas() { return MontaCaminho(DiretorioAplicacao(), QStringLiteral("PreencheTabelas")); }

namespace {
QString g_pastaSementesInstaladas;
}  // namespace

QString DefinePastaSementesInstaladas(const QString& pasta) { return std::exchange(g_pastaSementesInstaladas, pasta); }

QString ArquivoSemente(const QString& subpasta, const QString& nome) {
    auto emPasta = [&](const QString& raiz) {
        return LocalizaCaminho(subpasta.isEmpty() ? raiz : MontaCaminho(raiz, subpasta), nome);
    };
    const QString proprio = emPasta(DiretorioAplicacao());
    if (QFileInfo::exists(proprio)) return proprio;
    const QString instalado = emPasta(QDir::toNativeSeparators(
        g_pastaSementesInstaladas.isEmpty() ? QCoreApplication::applicationDirPath() : g_pastaSementesInstaladas));
    return QFileInfo::exists(instalado) ? instalado : proprio;
}

QString VersaoAplicacao() { return QStringLiteral("2.0009"); }

void GravaIniExercIniZufEmp(ini::IniFile& ini, const QString& texto) {
    ini.WriteString(QStringLiteral("IMPORTA_EMP_ZUF"), QStringLiteral("EXERC_INI"), texto);
}

void GravaIniExercFimZufEmp(ini::IniFile& ini, const QString& texto) {
    ini.WriteString(QStringLiteral("IMPORTA_EMP_ZUF"), QStringLiteral("EXERC_FIM"), texto);
}

void GravaIniExercIniZufEmp(const QString& texto) { GravaIniExercIniZufEmp(*IniAplicacao, texto); }
void GravaIniExercFimZufEmp(const QString& texto) { GravaIniExercFimZufEmp(*IniAplicacao, texto); }

double SaldoInicialCaixa() { return LeSaldo(QStringLiteral("SDO_INICIAL_CAIXA")); }
void GravaSaldoInicialCaixa(double valor) { GravaSaldo(QStringLiteral("SDO_INICIAL_CAIXA"), valor); }
void GravaSaldoInicialCaixa(const fb::Decimal& valor) {
    ParametrosEmp.AtribuiValor(QStringLiteral("4"), QStringLiteral("SDO_INICIAL_CAIXA"), fb::Value(valor).toString());
}

namespace {
QString PastaDadosPastas(QStringList* falhas) {
    return Garante(MontaCaminho(DiretorioAplicacao(), QStringLiteral("DADOS_PASTAS")), falhas);
}
QString PastaDadosContribuinte(const QString& nome, QStringList* falhas) {
    return Garante(MontaCaminho(PastaDadosPastas(falhas), NomeCurtoContribuinte(nome, 30)), falhas);
}
QString PastaReq(const QString& nome, QStringList* falhas) {
    return Garante(MontaCaminho(PastaDadosContribuinte(nome, falhas), QStringLiteral("req")), falhas);
}
QString PastaDadosOrigensRequis(QStringList* falhas) {
    const QString origens = Garante(MontaCaminho(DiretorioAplicacao(), QStringLiteral("DADOS_ORIGENS")), falhas);
    return Garante(MontaCaminho(origens, QStringLiteral("3_Requis")), falhas);
}
}  // namespace

QString PastaDadosPastas() { return PastaDadosPastas(nullptr); }

QString NomeCurtoContribuinte(const QString& nome, int n) {
    return SomenteAlfanumericos(Trim(nome).left(n));
}

QString PastaDadosContribuinte(const QString& nome) { return PastaDadosContribuinte(nome, nullptr); }

QString PastaReq(const QString& nome) { return PastaReq(nome, nullptr); }
QString PastaReq(const QString& nome, QStringList& falhas) { return PastaReq(nome, &falhas); }

namespace {
QString PastaDteParaEnviar(QStringList* falhas) {
    return Garante(MontaCaminho(DiretorioAplicacao(), QStringLiteral("DTE_PARA_ENVIAR")), falhas);
}
QString PastaParaDteContribuinte(const QString& nome, QStringList* falhas) {
    return Garante(
        MontaCaminho(PastaDteParaEnviar(falhas), QStringLiteral("PARA_DTE_") + NomeCurtoContribuinte(nome, 30)),
        falhas);
}
QString PastaPaf(const QString& nome, const QString& numero, QStringList* falhas) {
    return Garante(MontaCaminho(PastaParaDteContribuinte(nome, falhas), QStringLiteral("PAF_") + SoDigitos(numero)),
                   falhas);
}
QString PastaPafContribuinte(const QString& nome, const QString& texto, QStringList* falhas) {
    // The taxpayer's results folder of the reports, level by level.
    const QString pn = Garante(MontaCaminho(DiretorioAplicacao(), QStringLiteral("DADOS_PN")), falhas);
    const QString contrib = Garante(MontaCaminho(pn, NomeCurtoContribuinte(nome, 20)), falhas);
    const QString resultados = Garante(MontaCaminho(contrib, QStringLiteral("resultados")), falhas);
    return Garante(MontaCaminho(resultados, QStringLiteral("PAF_") + texto), falhas);
}
}  // namespace

QString PastaDteParaEnviar() { return PastaDteParaEnviar(nullptr); }

QString PastaParaDteContribuinte(const QString& nome) { return PastaParaDteContribuinte(nome, nullptr); }

QString PastaPaf(const QString& nome, const QString& numero) { return PastaPaf(nome, numero, nullptr); }
QString PastaPaf(const QString& nome, const QString& numero, QStringList& falhas) {
    return PastaPaf(nome, numero, &falhas);
}

QString PastaPafContribuinte(const QString& nome, const QString& texto) {
    return PastaPafContribuinte(nome, texto, nullptr);
}
QString PastaPafContribuinte(const QString& nome, const QString& texto, QStringList& falhas) {
    return PastaPafContribuinte(nome, texto, &falhas);
}

QString PastaDadosOrigensRequis() { return PastaDadosOrigensRequis(nullptr); }
QString PastaDadosOrigensRequis(QStringList& falhas) { return PastaDadosOrigensRequis(&falhas); }

QString PastaExportaEfd() { return Garante(MontaCaminho(DiretorioAplicacao(), QStringLiteral("ExportaEfd"))); }

QString PastaPreencheTabelas() { return Garante(DirPreencheTabelas()); }

QString PastaImagens() { return Garante(MontaCaminho(DiretorioAplicacao(), QStringLiteral("Imagens"))); }

const SituacaoRetencao SituacoesRetencao[6] = {
    {"", u"DEFINA UMA DAS OPÇÕES ABAIXO"},
    {"D1", u"D1) DESCONSIDERADA - Não tem Protocolo/Acordo para Tal Produto"},
    {"D2", u"D2) DESCONSIDERADA - Remetente sem Inscrição de Substituto na QZ"},
    {"A1", u"A1) ACATADA - Abatido do Calculado"},
    {"Q1", u"Q1) ACATADA - Quitado com a Retenção"},
    {"", u"APAGAR CAMPO"},
};

void PreencheOpcoesDecisaoAntec(QStringList& lista) {
    lista.clear();
    for (const SituacaoRetencao& s : SituacoesRetencao) lista << QString::fromUtf16(s.legenda);
}

void PreencheReceitasAntecTotal(QStringList& lista) {
    lista.clear();
    lista << QStringLiteral("1145") << QStringLiteral("2183") << QStringLiteral("1187");
}

void PreencheReceitasAntecParcial(QStringList& lista) {
    lista.clear();
    lista << QStringLiteral("2175");
}

QString NomeTipoAiNf(const QString& tipo) {
    if (tipo == QLatin1String("1")) return QStringLiteral(u"Notificação Fiscal");
    if (tipo == QLatin1String("2")) return QStringLiteral(u"Auto de Infração");
    if (tipo == QLatin1String("3")) return QStringLiteral(u"Termo de Encerramento");
    throw Erro(QStringLiteral(u"ERRO ROTINA NomeTipoAiNf: tipo de AI/NF/TERMO (") + tipo +
               QStringLiteral(u") não previsto"));
}

QString TextoRegimeApuracao(int regime) {
    switch (regime) {
        case 1: return QStringLiteral("NORMAL");
        case 2: return QStringLiteral("SIMPLES NACIONAL");
        case 3: return QStringLiteral("ESTIMATIVA");
        default: return QStringLiteral(u"Não definido (") + Str(regime) + QStringLiteral(")");
    }
}

QString TextoCompensacao(int n) {
    if (n == 0) return QStringLiteral(u"SEM compensação");
    if (n > 0) return QStringLiteral(u"COM compensação");
    return QString();
}

QString NomeArqCsvPagtosCaixa() {
    return QStringLiteral("ExportaCxPagtos_") + servico.Exerc.StringAno() + QStringLiteral(".csv");
}

QString NomeArqCsvRecebimentosCaixa() {
    return QStringLiteral("ExportaCxRECtos_") + servico.Exerc.StringAno() + QStringLiteral(".csv");
}

QString CfopConvertido(const QString& cfop) {
    if (!ListaConverteCfop) return QString();
    for (const QString& linha : *ListaConverteCfop) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0) continue;  // a line without a pair has no name
        if (QStringView(linha).left(igual).compare(cfop, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1);
    }
    return QString();
}

QString DataAccessParaSql(const QString& data) { return SqlDataAccess(data); }

QString SoDigitosEVirgula(const QString& texto) {
    QString r;
    for (QChar c : texto)
        if ((c >= u'0' && c <= u'9') || c == u',') r += c;
    return r;
}

QString SomenteAlfanumericos(const QString& texto) {
    QString r;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ') r += c;
    }
    return r;
}

QString RetiraCaractereFinal(const QString& texto, QChar c) {
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == c) --n;
    return texto.left(n);
}

QString FormataNumero9Pontos(const QString& texto) {
    const QString t = CompletaEsquerda(texto, 9, QLatin1Char('0'));
    return t.mid(0, 3) + QLatin1Char('.') + t.mid(3, 3) + QLatin1Char('.') + t.mid(6, 3);
}

bool InscricaoNumerica(const QString& inscricao) {
    const QString t = inscricao.trimmed();
    if (t.isEmpty() || t.size() > 18) return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

int ConfirmaOperacaoGrade(ui::DBGrid* grade, const QString& pergunta) {
    if (!grade->SelectedRows().isEmpty()) return 1;
    if (!Pergunta(pergunta)) return 0;
    if (!Pergunta(QStringLiteral("vou perguntar novamente: ") + pergunta)) return 0;
    return 2;
}

void LimpaStringGrid(QTableWidget* grade) {
    for (int l = 0; l < grade->rowCount(); ++l)
        for (int c = 0; c < grade->columnCount(); ++c)
            if (QTableWidgetItem* item = grade->item(l, c)) item->setText(QString());
}

void PreencheComboCamposDataSet(const fb::Query& dataset, QComboBox* combo, int indice) {
    combo->clear();
    combo->addItems(text::ItensParaJanela(dataset.FieldNames()));
    combo->setCurrentIndex(indice);
}

void RotinaEmElaboracao() { ui::ShowMessage(QStringLiteral(u"rotina em elaboração")); }

}  // namespace Geralbrevanton

namespace AAQUI {

void CriaArquivoVazioPdf(const QString& arquivo, bool avisaFalha) {
    if (QFile::exists(arquivo)) return;
    QString erro;
    if (!text::GravaArquivo(arquivo, text::Cp1252::encode(arquivo), &erro) && avisaFalha)
        ui::ShowMessage(QStringLiteral("AAQUI::CriaArquivoVazioPdf: ") + erro);
}

void ExportaCsvIbDelimit(const QString& arquivo, fb::Query& dataset, bool silencioso, const QString& delimitador) {
    text::EscritorArquivo f(arquivo);
    if (!f.Abre()) {
        ui::ShowMessage(QStringLiteral("AAQUI::ExportaCsvIbDelimit: ") + f.Erro());
        return;
    }
    const QByteArray fimLinha("\r\n");
    const int campos = dataset.FieldCount();
    bool cabecalho = false;
    // One pass in forward-only mode, as the other exports.
    const int linhas = fb::ForEachRow(dataset, [&](const fb::Query& r) {
        if (!cabecalho) {
            cabecalho = true;
            // A failed write is sticky: Conclui says it.
            if (!f.Escreve(text::Cp1252::encode(r.FieldNames().join(delimitador)) + fimLinha)) return;
        }
        // A value holding the delimiter, a quote or a line break goes between
        // quotes, so that the line reads back into its values.
        QStringList valores;
        for (int i = 0; i < campos; ++i) valores << Rotinasgerais::CampoCsvSemAspas(r.Fields(i).AsString(), delimitador);
        if (!f.Escreve(text::Cp1252::encode(Rotinasgerais::Trim(valores.join(delimitador))) + fimLinha)) return;
    });
    if (!f.Conclui()) {
        ui::ShowMessage(QStringLiteral("AAQUI::ExportaCsvIbDelimit: ") + f.Erro());
        return;
    }
    if (linhas == 0) {
        if (!silencioso) ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    if (!silencioso) Rotinasgerais::PerguntaSeAbre(QStringLiteral("exportado para ") + arquivo + QStringLiteral(u". Quer vê-lo"), arquivo);
}

}  // namespace AAQUI
