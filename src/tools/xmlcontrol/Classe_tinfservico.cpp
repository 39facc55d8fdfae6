#include "tools/xmlcontrol/Classe_tinfservico.h"

#include "common/Geralbrevanton_4.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>

#include <functional>
#include <stdexcept>

namespace miraduto {

TInfServico ServicoAtual;

namespace {

class ErroServico : public std::runtime_error {
public:
    explicit ErroServico(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// The year of the start; a text that is no date is reported as the date
// routine says and counts as -1.
int AnoOuMenosUm(const QString& data) {
    try {
        return Rotinasgerais::AnoDaData(data);
    } catch (const std::exception& e) {
        ui::dialogs().Message(QString::fromUtf8(e.what()));
        return -1;
    }
}

QString Valor(const QStringList& lista, const QString& nome) {
    for (const QString& l : lista)
        if (l.section(QLatin1Char('='), 0, 0).compare(nome, Qt::CaseInsensitive) == 0)
            return l.section(QLatin1Char('='), 1);
    return {};
}

QString Codigo14(const QString& codigo) { return Rotinasgerais::CompletaEsquerda(codigo, 14, QLatin1Char('0')); }

ini::IniFile& Ini() {
    if (!IniAplicacao) throw ErroServico(QStringLiteral("ERRO EM TInfServico::RestauraIniServico: objeto INI não inicializado"));
    return *IniAplicacao;
}

// Two columns, the first fixed, the widths given, one row of 18 pixels;
// then each label is written before its value is worked out.
class Grade {
public:
    Grade(QTableWidget* g, int largura0, int largura1) : g_(g) {
        g_->clear();
        g_->setColumnCount(2);
        g_->setRowCount(1);
        g_->setColumnWidth(0, largura0);
        g_->setColumnWidth(1, largura1);
        g_->verticalHeader()->setDefaultSectionSize(18);
    }
    void Linha(const QString& rotulo, const std::function<QString()>& valor) {
        if (linha_ > 0) g_->setRowCount(linha_ + 1);
        g_->setItem(linha_, 0, new QTableWidgetItem(text::TextoParaJanela(rotulo)));
        g_->setItem(linha_, 1, new QTableWidgetItem(text::TextoParaJanela(valor())));
        ++linha_;
    }

private:
    QTableWidget* g_;
    int linha_ = 0;
};

}  // namespace

QString DrivePrograma() {
    // The global service is built before the application object exists,
    // when the program's folder is not known yet.
    if (!QCoreApplication::instance() && qEnvironmentVariableIsEmpty("BREVANTON_PASTA_APLICACAO")) return {};
    const QString pasta = QDir::fromNativeSeparators(Rotinasgerais::DiretorioAplicacao());
    if (pasta.size() >= 2 && pasta.at(1) == QLatin1Char(':')) return pasta.left(2);
    if (pasta.startsWith(QStringLiteral("//"))) return QDir::toNativeSeparators(pasta.section(QLatin1Char('/'), 0, 3));
    return {};
}

// ------------------------------------------------------------------ TInfExerc

const records::Colunas<TInfExerc>& TInfExerc::Colunas() {
    static const records::Colunas<TInfExerc> c = {
        {"CODIGO", &TInfExerc::CODIGO},
        {"CODESTAB", &TInfExerc::CODESTAB},
        {"DATA_INICIO", &TInfExerc::DATAINICIO},
        {"DATA_FINAL", &TInfExerc::DATAFIM},
        {"DESCRICAO", &TInfExerc::DESCRICAO},
    };
    return c;
}

bool TInfExerc::CarregaDados(const fb::Query& q) {
    // The common loader raises the flag first; a failed read leaves it as
    // it was.
    const bool antes = ok;
    try {
        carregaColunas(q);
    } catch (const std::exception& e) {
        ok = antes;
        throw ErroServico(QStringLiteral("ERRO ROTINA TInfExerc::CarregaDados: ") + QString::fromUtf8(e.what()));
    }
    return true;
}

void TInfExerc::ExigeInicio() const {
    if (DATAINICIO.isEmpty())
        throw ErroServico(QStringLiteral("erro rotina TInfExerc::StringAno --> DATAINICIO (") + DATAINICIO +
                          QStringLiteral(") está vazia"));
}

QString TInfExerc::StringAno() const { return Rotinasfirebird::IntComZeros(Ano(), 4); }

int TInfExerc::Ano() const {
    ExigeInicio();
    return AnoOuMenosUm(DATAINICIO);
}

int TInfExerc::Mes() const {
    ExigeInicio();
    return Rotinasgerais::MesDaData(DATAINICIO);
}

QString TInfExerc::DataInicio() const {
    ExigeInicio();
    return DATAINICIO;
}

QString TInfExerc::DataFim() const {
    if (DATAFIM.isEmpty())
        throw ErroServico(QStringLiteral("erro rotina TInfExerc::StringAno --> DATAFIM (") + DATAFIM +
                          QStringLiteral(") está vazia"));
    return DATAFIM;
}

// ---------------------------------------------------------------- TInfServico

TInfServico::TInfServico() { Limpa(); }

void TInfServico::Limpa() {
    DrivePadrao = DriveAplicacao = DriveEmpresa = DrivePrograma();
    Empresa.Limpa();
    Estab.Limpa();
    Exerc.Limpa();
    ContadorServico = 0;
    ParamApl.clear();
    ParamEmp.clear();
    Definido = false;
}

void TInfServico::Copia(const TInfServico& o) {
    DrivePadrao = o.DrivePadrao;
    DriveAplicacao = o.DriveAplicacao;
    DriveEmpresa = o.DriveEmpresa;
    Empresa = o.Empresa;
    Estab = o.Estab;
    Exerc = o.Exerc;
    Host = o.Host;
    Definido = o.Definido;
    ContadorServico = o.ContadorServico;
    ParamApl = o.ParamApl;
    ParamEmp = o.ParamEmp;
}

bool TInfServico::CarregaEmpresa(const fb::Query& q) {
    Definido = true;
    Empresa.Limpa();
    Empresa.CarregaDados(q);
    return Definido;
}

bool TInfServico::CarregaEstab(const fb::Query& q) {
    Estab.Limpa();
    Estab.CarregaDados(q);
    return Definido;
}

bool TInfServico::CarregaExercicio(const fb::Query& q) {
    Exerc.Limpa();
    Exerc.CarregaDados(q);
    return Definido;
}

void TInfServico::RestauraIniServico() {
    const ini::IniFile& f = Ini();
    Empresa.codigo = f.ReadString("EMPRESA", "codigo", QString());
    Estab.CODIGO = f.ReadString("ESTABELECIMENTO", "codigo", QStringLiteral("0"));
    Exerc.CODESTAB = f.ReadString("EXERCICIO", "CODESTAB", QStringLiteral("0"));
    Exerc.DATAINICIO = f.ReadString("EXERCICIO", "DATAINICIO", QStringLiteral("0"));
    Exerc.DATAFIM = f.ReadString("EXERCICIO", "DATAFIM", QStringLiteral("0"));
    Empresa.nome = f.ReadString("EMPRESA", "nome", QString());
    Estab.NOME = f.ReadString("ESTABELECIMENTO", "nome", QString());
    Exerc.DESCRICAO = f.ReadString("EXERCICIO", QStringLiteral("descrição"), QString());
    DrivePadrao = f.ReadString("DRIVES", "DRIVE_PADRAO", QStringLiteral("C"));
    DriveAplicacao = f.ReadString("DRIVES", "DRIVE_APLICACAO", QStringLiteral("C"));
    DriveEmpresa = f.ReadString("DRIVES", "DRIVE_EMPRESA", QStringLiteral("C"));
    Empresa.ok = !Empresa.codigo.isEmpty();
    Estab.ok = Estab.CODIGO != QLatin1String("0");
    Exerc.ok = !Exerc.CODESTAB.isEmpty();
}

void TInfServico::SalvaIniServico() {
    ini::IniFile& f = Ini();
    f.WriteString("EMPRESA", "codigo", Empresa.codigo);
    f.WriteString("ESTABELECIMENTO", "codigo", Estab.CODIGO);
    f.WriteString("EXERCICIO", "CODESTAB", Exerc.CODESTAB);
    f.WriteString("EXERCICIO", "DATAINICIO", Exerc.DATAINICIO);
    f.WriteString("EXERCICIO", "DATAFIM", Exerc.DATAFIM);
    f.WriteString("EMPRESA", "nome", Empresa.nome);
    f.WriteString("ESTABELECIMENTO", "nome", Estab.NOME);
    f.WriteString("EXERCICIO", QStringLiteral("descrição"), Exerc.DESCRICAO);
    f.WriteString("DRIVES", "DRIVE_PADRAO", DrivePadrao);
    f.WriteString("DRIVES", "DRIVE_APLICACAO", DriveAplicacao);
    f.WriteString("DRIVES", "DRIVE_EMPRESA", DriveEmpresa);
}

void TInfServico::GravaIni(const QString& secao, const QString& chave, const QString& valor) {
    Ini().WriteString(secao, chave, valor);
}

QString TInfServico::LeIni(const QString& secao, const QString& chave, const QString& padrao) const {
    return Ini().ReadString(secao, chave, padrao);
}

QString TInfServico::TextoServico() const {
    return QStringLiteral("NOME: ") + Empresa.nome.trimmed() + QStringLiteral(" /   COD.: ") + Empresa.codigo +
           QStringLiteral(" /   CNPJ: ") + Estab.CNPJ + QStringLiteral(" /   Exercício de ") + Exerc.DATAINICIO +
           QStringLiteral(" a ") + Exerc.DATAFIM + QStringLiteral("  (") + QString::number(ServicoAtual.ContadorServico) +
           QStringLiteral(")");
}

QString TInfServico::VersaoBancoApl() const {
    const QString v = Valor(ParamApl, QStringLiteral("VERSAO_APL"));
    return v.isEmpty() ? QStringLiteral("nulo") : v;
}

QString TInfServico::VersaoBancoEmp() const { return Valor(ParamEmp, QStringLiteral("VERSAO_EMP")); }

bool TInfServico::ServidorLocal() const {
    return Host.isEmpty() || Host.compare(QLatin1String("LOCALHOST"), Qt::CaseInsensitive) == 0 ||
           Host == QLatin1String("127.0.0.1");
}

QString TInfServico::NomeServidor() const { return ServidorLocal() ? QStringLiteral("LOCALHOST") : Host; }

QString TInfServico::StringAno() const { return Rotinasfirebird::IntComZeros(Exerc.Ano(), 4); }
QString TInfServico::StringMes() const { return Rotinasfirebird::IntComZeros(Exerc.Mes(), 2); }
QString TInfServico::StringAnoMes() const { return StringAno() + StringMes(); }
QString TInfServico::NomeDirAno() const { return QStringLiteral("ANO") + StringAno(); }
QString TInfServico::DiretorioBase() const { return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados")); }
QString TInfServico::DiretorioEmpresa() const { return MontaCaminho(DiretorioBase(), Codigo14(Empresa.codigo)); }
QString TInfServico::DiretorioExercicio() const { return MontaCaminho(DiretorioEmpresa(), NomeDirAno()); }

QString TInfServico::NomeArquivoBancoDadosEmp() const {
    return QStringLiteral("AUD") + Codigo14(Empresa.codigo) + StringAnoMes() + QStringLiteral(".gdb");
}

QString TInfServico::NomeBancoDadosEmpSemHost() const {
    return MontaCaminho(DirBancoDadosEmpresa(), NomeArquivoBancoDadosEmp());
}

QString TInfServico::NomeBancoDadosEmpresa() const {
    return ServidorLocal() ? NomeBancoDadosEmpSemHost() : Host + QLatin1Char(':') + NomeBancoDadosEmpSemHost();
}

bool TInfServico::MostraEmGrade(QTableWidget* grade) const {
    Grade g(grade, 150, 600);
    g.Linha(QStringLiteral("Código"), [&] { return Rotinasgerais::FormataCnpj(Empresa.codigo); });
    g.Linha(QStringLiteral("Nome"), [&] { return Empresa.nome; });
    g.Linha(QStringLiteral("Fantasia"), [&] { return Empresa.fantasia; });
    g.Linha(QStringLiteral("Codigo Estab. "), [&] { return Estab.CODIGO; });
    g.Linha(QStringLiteral("Nome Estab. "), [&] { return Estab.NOME; });
    g.Linha(QStringLiteral("Inscricao Estadual Estab. "), [&] { return Estab.INSCRICAOESTADUAL; });
    g.Linha(QStringLiteral("CNPJ Estab. "), [&] { return Estab.CNPJ; });
    g.Linha(QStringLiteral("Exercício.codigo"), [&] { return QString::number(Exerc.CODIGO); });
    g.Linha(QStringLiteral("Exercício.Descricao"), [&] { return Exerc.DESCRICAO; });
    g.Linha(QStringLiteral("Exercício.Ano"), [&] { return QString::number(Exerc.Ano()); });
    g.Linha(QStringLiteral("Exercicio.Data Inicio"), [&] { return Exerc.DataInicio(); });
    g.Linha(QStringLiteral("Exercicio.Data Fim"), [&] { return Exerc.DataFim(); });
    g.Linha(QStringLiteral("Diretorio Base"), [&] { return DiretorioBase(); });
    g.Linha(QStringLiteral("Diretorio Empresa"), [&] { return DiretorioEmpresa(); });
    g.Linha(QStringLiteral("Diretorio Exercicio"), [&] { return DiretorioExercicio(); });
    g.Linha(QStringLiteral("host"), [&] { return Host; });
    g.Linha(QStringLiteral("Diretorio Tabelas"), [&] { return DirBancoDadosEmpresa(); });
    g.Linha(QStringLiteral("Nome Banco de Dados"), [&] { return NomeBancoDadosEmpresa(); });
    g.Linha(QStringLiteral("cod plano"), [] { return QStringLiteral("xxx"); });
    g.Linha(QStringLiteral("nome plano"), [] { return QStringLiteral("xxx"); });
    g.Linha(QStringLiteral("niveis plano"), [] { return QStringLiteral("xxx"); });
    g.Linha(QStringLiteral("Versao DB (apl/emp)"),
            [] { return ServicoAtual.VersaoBancoApl() + QLatin1Char('/') + ServicoAtual.VersaoBancoEmp(); });
    return true;
}

void TInfServico::MostraResumoEmGrade(QTableWidget* grade) const {
    Grade g(grade, 256, 700);
    g.Linha(QStringLiteral("Código"), [&] { return Empresa.codigo; });
    g.Linha(QStringLiteral("Nome"), [&] { return Empresa.nome; });
    g.Linha(QStringLiteral("Fantasia"), [&] { return Empresa.fantasia; });
    g.Linha(QStringLiteral("Nome estab."), [&] { return Estab.NOME; });
    g.Linha(QStringLiteral("Insc. Estadual estab"), [&] { return Estab.INSCRICAOESTADUAL; });
    g.Linha(QStringLiteral("CNPJ estab"), [&] { return Rotinasgerais::FormataCnpj(Estab.CNPJ); });
    g.Linha(QStringLiteral("Endereço estab"), [&] { return TextoEnderecoEstab(); });
    g.Linha(QStringLiteral("Exercício.Ano"), [&] { return QString::number(Exerc.Ano()); });
    g.Linha(QStringLiteral("Exercicio.Data Inicio"), [&] { return Exerc.DataInicio(); });
    g.Linha(QStringLiteral("Exercicio.Data Fim"), [&] { return Exerc.DataFim(); });
}

}  // namespace miraduto
