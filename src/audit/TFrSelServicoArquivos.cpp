// The company file of the audit selection window and its list exports.
//
// The company file moves one audited company, with its establishments and
// their exercises, to another installation, which reads it with this same
// code: cp1252 text, CR LF after every line, a line per record made of the
// prefix "01->" (company), "02->" (establishment) or "03->" (exercise) and
// the record's columns in table order separated by ";", without quoting.
// Values are display texts: digits, dd/mm/yyyy, NULL as an empty field.
//
// The format has no escape, so the export refuses a value holding ";" or a
// line break, and writes the file aside, putting it in place only whole. The
// import checks the whole file before it writes anything and then writes it
// in one unit of work: a refused or failing line names itself and leaves the
// registers as they were.

#include "audit/TFrSelServico.h"
#include "audit/TFrSelServicoComum.h"

#include "records/Geralbrevanton.h"
#include "common/ArquivoPreenche.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfServico.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/EscritorArquivo.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using selservico::CampoAtual;
using Rotinasgerais::TrataDataFirebird;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;

namespace {

const QString kFiltroArquivoEmpresa = QStringLiteral("*.txt (*.txt);;*.* (*.*)");

[[noreturn]] void Recusa(const QString& texto) { throw Rotinasgerais::Erro(texto); }

// The data folder of the application, made when missing.
QString PastaDados() {
    const QString pasta = servico.DiretorioDadosAplicacao();
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    return pasta;
}

// The record line of the query's current row: the prefix and every column in
// order. A value the format cannot hold is refused naming the record and the
// column.
QString LinhaRegistro(const char* prefixo, const fb::Query& q, const QString& registro) {
    QStringList campos;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const fb::Field f = q.Fields(i);
        const QString valor = f.AsString();
        if (valor.contains(QLatin1Char(';')) || valor.contains(QLatin1Char('\r')) || valor.contains(QLatin1Char('\n')))
            Recusa(registro + QStringLiteral(", coluna ") + f.FieldName() +
                   QStringLiteral(": o valor contém ';' ou quebra de linha e não pode ir para o arquivo TXT"));
        campos << valor;
    }
    return QLatin1String(prefixo) + campos.join(QLatin1Char(';'));
}

// Reads every row of a pooled listing and gives it back, whatever happens.
void PercorreLista(Tdmarquivosapl& m, ui::DataSource* ds, const std::function<void(fb::Query&)>& linha) {
    try {
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next()) linha(*q);
    } catch (...) {
        m.FechaQueryGenerico(ds);
        throw;
    }
    m.FechaQueryGenerico(ds);
}

// ---------------------------------------------------------- reading a file

bool Numero(const QString& texto, bool obrigatorio) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    const QString t = texto.trimmed();
    return t.isEmpty() ? !obrigatorio : digitos.match(t).hasMatch();
}

bool Data(const QString& texto) {
    const QString t = texto.trimmed();
    return t.isEmpty() || QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid();
}

// A whole number's text without leading zeros, for comparing codes.
QString Codigo(const QString& texto) { return QString::number(texto.trimmed().toLongLong()); }

struct Registro {
    int linha = 0;  // 1-based line of the file
    QString tipo;   // "01", "02" or "03"
    QStringList campos;
};

// Checks every line of the file and gives its records; a refusal names the
// line. aviso gets what else the reading found (a file written in UTF-8,
// read in its characters), a line each.
QList<Registro> LeRegistros(Tdmarquivosapl& m, const QByteArray& conteudo, QString& aviso) {
    QList<Registro> registros;
    // The text fields against the widths of their columns, each record's
    // fields in the order its command writes them (a number has no width).
    if (!m.db()) Recusa(QStringLiteral("banco de dados da aplicação não está aberto"));
    const ColunasPreenche empresa(*m.db(), AUD_01_EMPRESA), estabelecimento(*m.db(), AUD_02_ESTAB),
        exercicio(*m.db(), AUD_03_PERIODO);
    static const char* const colunasEmpresa[] = {"CODIGO", "NOME", "FANTASIA", "INSCRICAO"};
    static const char* const colunasEstab[] = {"CODIGO",      "CODEMPRESA",      "NOME",         "INSCRICAO",
                                               "CNPJ",        "END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_COMPLEM",
                                               "END_NUMERO",  "END_BAIRRO",      "END_DISTRITO", "END_MUNICIPIO",
                                               "END_CEP",     "END_UF"};
    static const char* const colunasExerc[] = {"CODIGO", "CODESTAB", "DESCRICAO", "DATA_INICIO", "DATA_FINAL"};
    QSet<QString> empresas;
    QString empresaAtual;
    bool temEstab = false;
    const text::TextoLido lido = text::SeparaLinhas(conteudo);
    const QList<QByteArray>& linhas = lido.Linhas;
    const bool ultimaSemFim = lido.Relatorio.UltimaSemFim() > 0;
    for (int i = 0; i < linhas.size(); ++i) {
        if (const QString nul = Rotinasgerais::LinhaComNul(i + 1, linhas.at(i)); !nul.isEmpty()) Recusa(nul);
        const QString linha = text::Cp1252::decode(linhas.at(i));
        if (linha.trimmed().isEmpty()) continue;
        // Every line of the format ends with CR LF: a last one without it
        // may have been cut, and is refused.
        if (ultimaSemFim && i + 1 == linhas.size()) Recusa(text::AvisoUltimaLinhaSemFim(i + 1));
        const QString onde = QStringLiteral("linha ") + QString::number(i + 1) + QStringLiteral(": ");
        Registro r;
        r.linha = i + 1;
        const QString prefixo = linha.left(4);
        if (prefixo == QLatin1String("01->") || prefixo == QLatin1String("02->") || prefixo == QLatin1String("03->"))
            r.tipo = prefixo.left(2);
        else
            Recusa(onde + QStringLiteral("CODIGO DO REGISTRO TXT NÃO PREVISTO"));
        r.campos = linha.mid(4).split(QLatin1Char(';'));
        const int esperados = r.tipo == QLatin1String("01") ? 4 : r.tipo == QLatin1String("02") ? 14 : 5;
        if (r.campos.size() != esperados)
            Recusa(onde + QStringLiteral("o registro ") + prefixo + QStringLiteral(" deve ter ") + QString::number(esperados) +
                   QStringLiteral(" campos e tem ") + QString::number(r.campos.size()));
        const QStringList& c = r.campos;
        const bool ehEmpresa = r.tipo == QLatin1String("01"), ehEstab = r.tipo == QLatin1String("02");
        const ColunasPreenche& colunas = ehEmpresa ? empresa : ehEstab ? estabelecimento : exercicio;
        const char* const* nomes = ehEmpresa ? colunasEmpresa : ehEstab ? colunasEstab : colunasExerc;
        for (int k = 0; k < c.size(); ++k)
            if (const QString longo = colunas.TextoNaoCabe(QLatin1String(nomes[k]), c[k]); !longo.isEmpty())
                Recusa(onde + longo);
        if (r.tipo == QLatin1String("01")) {
            if (!Numero(c[0], true)) Recusa(onde + QStringLiteral("CODIGO da empresa '") + text::Cita(c[0]) + QStringLiteral("' inválido"));
            if (c[1].trimmed().isEmpty()) Recusa(onde + QStringLiteral("NOME da empresa vazio"));
            if (!Numero(c[3], false)) Recusa(onde + QStringLiteral("INSCRICAO '") + text::Cita(c[3]) + QStringLiteral("' inválida"));
            empresaAtual = Codigo(c[0]);
            if (empresas.contains(empresaAtual) || m.EmpresaCadastrada(empresaAtual))
                Recusa(onde + QStringLiteral("EMPRESA ") + text::Cita(c[0].trimmed()) + QStringLiteral(" já está cadastrada"));
            empresas.insert(empresaAtual);
            temEstab = false;
        } else if (r.tipo == QLatin1String("02")) {
            if (empresaAtual.isEmpty()) Recusa(onde + QStringLiteral("estabelecimento antes de qualquer empresa (01->)"));
            if (!Numero(c[1], true) || Codigo(c[1]) != empresaAtual)
                Recusa(onde + QStringLiteral("CODEMPRESA '") + text::Cita(c[1]) + QStringLiteral("' não é a empresa ") + empresaAtual +
                       QStringLiteral(" da linha 01-> que o precede"));
            if (c[2].trimmed().isEmpty()) Recusa(onde + QStringLiteral("NOME do estabelecimento vazio"));
            if (!Numero(c[3], false)) Recusa(onde + QStringLiteral("INSCRICAO '") + text::Cita(c[3]) + QStringLiteral("' inválida"));
            if (!Numero(c[4], false)) Recusa(onde + QStringLiteral("CNPJ '") + text::Cita(c[4]) + QStringLiteral("' inválido"));
            temEstab = true;
        } else {
            if (!temEstab) Recusa(onde + QStringLiteral("exercício antes de qualquer estabelecimento (02->)"));
            for (int k : {3, 4})
                if (!Data(c[k]))
                    Recusa(onde + (k == 3 ? QStringLiteral("DATA_INICIO '") : QStringLiteral("DATA_FINAL '")) + text::Cita(c[k]) +
                           QStringLiteral("' não é uma data"));
        }
        registros << r;
    }
    // A line with a NUL and a cut last line are refused above; blanks
    // after the last line end are no line cut.
    QStringList avisos = lido.Relatorio.Avisos();
    avisos.removeOne(text::AvisoUltimaLinhaSemFim(lido.Relatorio.UltimaSemFim()));
    aviso = avisos.join(QLatin1Char('\n'));
    return registros;
}

}  // namespace

// ============================================================= company file

void TFrSelServico::Button8Click() {
    const QString codigo = CampoAtual(DBGrid1, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) Recusa(QStringLiteral("nenhum registro selecionado"));
    ExportaEmpresaTxt(codigo);
}

void TFrSelServico::ExportaEmpresaTxt(const QString& codigo) {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta em txt a empresa ") + codigo)) return;
    Tdmarquivosapl& m = consultas();
    // Every line is made, and every value checked, before the file is chosen.
    QStringList linhas;
    PercorreLista(m, m.CsAuditDetEmpresa(codigo), [&](fb::Query& q) {
        if (linhas.isEmpty()) linhas << LinhaRegistro("01->", q, QStringLiteral("EMPRESA ") + codigo);
    });
    if (linhas.isEmpty()) Recusa(QStringLiteral("EMPRESA ") + codigo + QStringLiteral(" não encontrada"));
    PercorreLista(m, m.CsAuditExpTxtEstabEmp(codigo, QString()), [&](fb::Query& estab) {
        const QString codEstab = estab.FieldByName(QStringLiteral("CODIGO")).AsString();
        linhas << LinhaRegistro("02->", estab, QStringLiteral("ESTABELECIMENTO ") + codEstab);
        PercorreLista(m, m.CsAuditExpTxtExerc(codEstab, QString()), [&](fb::Query& exerc) {
            linhas << LinhaRegistro("03->", exerc,
                                    QStringLiteral("EXERCÍCIO ") + exerc.FieldByName(QStringLiteral("CODIGO")).AsString());
        });
    });

    const QString arquivo =
        ui::dialogs().SaveFile(QStringLiteral("EXPORTA EMPRESA EM TXT"), PastaDados(),
                               QStringLiteral("exportaemp_") + codigo + QStringLiteral(".txt"), kFiltroArquivoEmpresa);
    if (arquivo.isEmpty()) return;
    QByteArray conteudo;
    for (const QString& linha : std::as_const(linhas)) conteudo += text::Cp1252::encode(linha) + "\r\n";
    // Written aside and put in place whole.
    if (QString erro; !text::GravaArquivo(arquivo, conteudo, &erro)) {
        ui::dialogs().Message(erro);
        return;
    }
    if (Rotinasgerais::Pergunta(QStringLiteral("exportação concluída. arquivo ") + arquivo +
                                QStringLiteral("\nquer ver o arquivo")))
        Rotinasgerais::AbreArquivo(arquivo);
}

void TFrSelServico::Button9Click() {
    const QString arquivo =
        ui::dialogs().OpenFile(QStringLiteral("IMPORTA EMPRESA EM TXT"), PastaDados(), kFiltroArquivoEmpresa);
    if (arquivo.isEmpty()) return;
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(arquivo);
    if (!bytesLidos) {
        ui::dialogs().Message(QStringLiteral("ARQUIVO ") + arquivo + QStringLiteral(" não pode ser aberto"));
        return;
    }
    const QByteArray conteudo = *bytesLidos;
    Tdmarquivosapl& m = consultas();
    QString aviso;
    const QList<Registro> registros = LeRegistros(m, conteudo, aviso);
    if (registros.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("ARQUIVO ") + arquivo +
                              QStringLiteral(" sem nenhum registro: nenhuma empresa foi importada"));
        return;
    }

    // Companies keep their code; establishments and exercises get new keys,
    // an exercise belonging to the establishment of the "02->" line above it.
    // The keys of each table are taken in one run.
    QList<int> chavesEstab, chavesExerc;
    for (const Registro& r : registros)
        if (r.tipo == QLatin1String("02")) chavesEstab << m.ProximoCodigo(AUD_02_ESTAB);
    for (const Registro& r : registros)
        if (r.tipo == QLatin1String("03")) chavesExerc << m.ProximoCodigo(AUD_03_PERIODO);
    QStringList comandos, origens;
    QString nome, estab;
    int nEstab = 0, nExerc = 0;
    for (const Registro& r : registros) {
        const QStringList& c = r.campos;
        if (r.tipo == QLatin1String("01")) {
            comandos << QStringLiteral("INSERT INTO ") + AUD_01_EMPRESA +
                            QStringLiteral(" ( CODIGO, NOME, FANTASIA, INSCRICAO )\nVALUES ( ") + TrataNumeroFirebird(c[0]) +
                            QStringLiteral(", ") + TrataStringFirebird(c[1]) + QStringLiteral(", ") +
                            TrataStringFirebird(c[2]) + QStringLiteral(", ") + TrataNumeroFirebird(c[3]) + QStringLiteral(" )");
            nome = c[1];
        } else if (r.tipo == QLatin1String("02")) {
            estab = QString::number(chavesEstab.at(nEstab++));
            QStringList valores{estab, TrataNumeroFirebird(c[1])};
            for (int k = 2; k < 14; ++k) valores << TrataStringFirebird(c[k]);
            comandos << QStringLiteral("INSERT INTO ") + AUD_02_ESTAB +
                            QStringLiteral(" ( CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
                                           "END_COMPLEM, END_NUMERO, END_BAIRRO, END_DISTRITO, END_MUNICIPIO, END_CEP, "
                                           "END_UF )\nVALUES ( ") +
                            valores.join(QStringLiteral(", ")) + QStringLiteral(" )");
        } else {
            comandos << QStringLiteral("INSERT INTO ") + AUD_03_PERIODO +
                            QStringLiteral(" ( CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL )\nVALUES ( ") +
                            QString::number(chavesExerc.at(nExerc++)) + QStringLiteral(", ") + estab +
                            QStringLiteral(", ") + TrataStringFirebird(c[2]) + QStringLiteral(", ") +
                            TrataDataFirebird(c[3]) + QStringLiteral(", ") + TrataDataFirebird(c[4]) + QStringLiteral(" )");
        }
        origens << QStringLiteral("linha ") + QString::number(r.linha);
    }
    m.EnviaComandosDbUnidade(comandos, origens);
    MostraEmpresas(QString());
    ui::dialogs().Message(QStringLiteral("ok. Empresa ") + nome + QStringLiteral(" importada: ") +
                          QString::number(nEstab) + QStringLiteral(" estabelecimento(s), ") + QString::number(nExerc) +
                          QStringLiteral(" exercício(s)") + (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso));
}

// ============================================================= list exports

void TFrSelServico::ExportaLista(ui::DBGrid* grade, const QString& pasta, const QString& nome, const QString& filtro,
                                 bool csv) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active()) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("EXPORTA"), pasta, nome, filtro);
    if (arquivo.isEmpty()) return;
    if (csv)
        Rotinasgerais::ExportaCsv(arquivo, *q, false);
    else
        Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

namespace {
const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
}

void TFrSelServico::Button4Click() {
    ExportaLista(DBGrid1, Rotinasgerais::PastaExportaTxt(), QStringLiteral("expempresas.txt"), kFiltroTxt, false);
}

void TFrSelServico::Button5Click() {
    ExportaLista(DBGrid2, Rotinasgerais::PastaExportaTxt(), QStringLiteral("expestab.txt"), kFiltroTxt, false);
}

void TFrSelServico::Button6Click() {
    ExportaLista(DBGrid3, Rotinasgerais::PastaExportaTxt(), QStringLiteral("expexerc.txt"), kFiltroTxt, false);
}

void TFrSelServico::Button35Click() {
    ExportaLista(DBGrid1, Rotinasgerais::PastaExportaExcel(), QStringLiteral("expempresas.csv"),
                 QStringLiteral("arquivos CSV (*.CSV);;todos os arquivos (*.*)"), true);
}
