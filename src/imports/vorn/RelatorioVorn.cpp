// The cleaning, substitution and aligning passes of the Vorn item report.
// Each pass opens its two files, streams the origin line by line (whole
// lines, however long) and writes every line it keeps with a CR LF when the
// line it came from had a line end. Lines travel as Latin-1 text, one
// character per byte of the file, so what is copied is copied byte for byte.

#include "imports/vorn/RelatorioVorn.h"

#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"
#include "ui/Dialogs.h"
#include "text/EscritorArquivo.h"

#include <QFile>

#include <optional>

namespace vorn {

namespace {

const QString kSecao = QStringLiteral("ARQUIVO TXT");
const QString kPadraoArquivo = QStringLiteral("aaa");

// A text typed or kept in the settings as the bytes a line would hold.
QString ComoLinha(const QString& texto) { return QString::fromLatin1(text::Cp1252::encode(texto)); }

// The file's lines, one whole line per read, without their line end.
class LeitorLinhas {
public:
    explicit LeitorLinhas(const QString& nome) : nome_(nome) {}
    bool Abre() {
        // Each line is written out as it was read, byte for byte.
        linhas_.emplace(nome_, text::EntregaUtf8::ComoEstao);
        return linhas_->Aberto();
    }
    // False at the end of the file.
    bool Proxima(QString& linha, bool& comFim) {
        QByteArrayView b;
        if (!linhas_ || !linhas_->Proxima(b)) return false;
        comFim = linhas_->FimDeLinha();
        linha = QString::fromLatin1(b);
        return true;
    }

private:
    QString nome_;
    std::optional<text::LeitorLinhas> linhas_;
};

// The lines written back byte for byte, aside; Conclui puts the file in
// place or says why it could not, and a pass that fails leaves an earlier
// file as it was.
class GravadorLinhas {
public:
    explicit GravadorLinhas(const QString& nome) : arquivo_(nome) {}
    bool Abre() { return arquivo_.Abre(); }
    void Grava(const QString& linha, bool comFim) {
        // A failed write is sticky: Conclui says it.
        if (arquivo_.Escreve(linha.toLatin1()) && comFim) static_cast<void>(arquivo_.Escreve(QByteArrayView("\r\n", 2)));
    }
    bool Conclui() {
        if (arquivo_.Conclui()) return true;
        ui::ShowMessage(arquivo_.Erro());
        return false;
    }
    QString Erro() const { return arquivo_.Erro(); }

private:
    text::EscritorArquivo arquivo_;
};

void NaoAbre(const QString& nome) {
    ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" não pode ser aberto"));
}

// Opens both files or says which one could not be opened.
bool AbreArquivos(LeitorLinhas& leitor, const QString& origem, GravadorLinhas& gravador, const QString& destino,
                  bool* falhouDestino = nullptr) {
    if (!leitor.Abre()) {
        NaoAbre(origem);
        return false;
    }
    if (!gravador.Abre()) {
        ui::ShowMessage(gravador.Erro());
        if (falhouDestino) *falhouDestino = true;
        return false;
    }
    return true;
}

bool Contem(const QString& linha, const QString& marca) { return !marca.isEmpty() && linha.contains(marca); }

// How the cleaning treats one line.
enum class Destino { Mantem, Descarta, Cabecalho };

Destino Classifica(const QString& lida, const MarcasRelatorio& m) {
    const QString t = Rotinasgerais::Trim(lida);
    if (t.isEmpty()) return Destino::Descarta;
    if (t == QLatin1String("R-136")) return Destino::Descarta;
    if (Contem(lida, m.Secretaria)) return Destino::Cabecalho;
    if (Contem(lida, m.Unidades)) return Destino::Descarta;
    static const QString kContidasLidas[] = {QStringLiteral("OS:"), QStringLiteral("Estabelecimento"),
                                             QStringLiteral("Demonstrativo:")};
    for (const QString& s : kContidasLidas)
        if (lida.contains(s)) return Destino::Descarta;
    if (Contem(lida, m.Sistema)) return Destino::Descarta;
    static const QString kContidasAparadas[] = {
        ComoLinha(QStringLiteral("Descição")),        QStringLiteral("Data     CFOP"),
        QStringLiteral("Data      CFOP       NumDoc"), QStringLiteral("Vldesc - Valor do desconto"),
        QStringLiteral("pia deste demonstrativo em"),  QStringLiteral("tulos cujos nomes n"),
    };
    for (const QString& s : kContidasAparadas)
        if (t.contains(s)) return Destino::Descarta;
    if (t == QLatin1String(".") || t == QLatin1String("100")) return Destino::Descarta;
    if (lida.contains(QLatin1String("A      B"))) return Destino::Descarta;
    if (lida.contains(QString(30, QLatin1Char(' ')))) return Destino::Descarta;
    if (t.startsWith(QLatin1String("Per"))) return Destino::Descarta;
    if (t.contains(QLatin1String("Total em   "))) return Destino::Descarta;
    return Destino::Mantem;
}

MarcasRelatorio ComoLinhas(const MarcasRelatorio& m) {
    return {ComoLinha(m.Secretaria), ComoLinha(m.Unidades), ComoLinha(m.Sistema)};
}

bool BrancoSimples(QChar c) { return c == QLatin1Char(' '); }

bool CaractereNumerico(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.') ||
           c == QLatin1Char('/');
}

bool Digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

// ===================================================================== passes

bool EliminaLinhasImprestaveis(const QString& origem, const QString& destino, const MarcasRelatorio& marcas) {
    LeitorLinhas leitor(origem);
    GravadorLinhas gravador(destino);
    if (!AbreArquivos(leitor, origem, gravador, destino)) return false;
    const MarcasRelatorio m = ComoLinhas(marcas);
    const QString cinco(5, QLatin1Char(' '));
    int contador = 1, pagina = 1;
    bool cabecalhoVisto = false;
    QString linha;
    bool comFim = false;
    while (leitor.Proxima(linha, comFim)) {
        switch (Classifica(linha, m)) {
        case Destino::Cabecalho:
            // The first page has its header before its first line.
            if (cabecalhoVisto) ++pagina;
            cabecalhoVisto = true;
            break;
        case Destino::Descarta:
            break;
        case Destino::Mantem:
            gravador.Grava(Rotinasgerais::IntComZeros(contador, 6) + cinco + Rotinasgerais::IntComZeros(pagina, 6) +
                               cinco + linha,
                           comFim);
            ++contador;
            break;
        }
    }
    if (!gravador.Conclui()) return false;
    ui::ShowMessage(QStringLiteral("concluido"));
    return true;
}

bool EliminaLinhasImprestaveis(const QString& origem, const QString& destino) {
    return EliminaLinhasImprestaveis(origem, destino, LeMarcasRelatorio());
}

bool AlinhaTabsLinhaFolha(const QString& origem, const QString& destino) {
    LeitorLinhas leitor(origem);
    GravadorLinhas gravador(destino);
    if (!AbreArquivos(leitor, origem, gravador, destino)) return false;
    QString linha;
    bool comFim = false;
    while (leitor.Proxima(linha, comFim)) gravador.Grava(LinhaAlinhada(linha), true);
    if (!gravador.Conclui()) return false;
    ui::ShowMessage(QStringLiteral("concluido"));
    return true;
}

bool SubstituiTextos(const QString& origem, const QString& destino, const QList<ParSubstituicao>& pares) {
    LeitorLinhas leitor(origem);
    GravadorLinhas gravador(destino);
    if (!AbreArquivos(leitor, origem, gravador, destino)) return false;
    QList<ParSubstituicao> p;
    p.reserve(pares.size());
    for (const ParSubstituicao& par : pares) p.append({ComoLinha(par.first), ComoLinha(par.second)});
    QString linha;
    bool comFim = false;
    while (leitor.Proxima(linha, comFim)) {
        for (const ParSubstituicao& par : p) {
            if (par.first.isEmpty()) continue;
            const qsizetype i = linha.indexOf(par.first);
            if (i < 0) continue;
            linha = linha.left(i) + par.second + linha.mid(i + par.first.size());
            break;
        }
        gravador.Grava(linha, comFim);
    }
    if (!gravador.Conclui()) return false;
    ui::ShowMessage(QStringLiteral("concluído"));
    return true;
}

// ====================================================================== spans

TTrechoTexto TrechoNumerico(const QString& texto) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && BrancoSimples(texto.at(i))) ++i;
    const qsizetype inicio = i;
    // A negative amount keeps its sign.
    if (i + 1 < n && texto.at(i) == QLatin1Char('-') && Digito(texto.at(i + 1))) ++i;
    while (i < n && CaractereNumerico(texto.at(i))) ++i;
    return {Rotinasgerais::Trim(texto.mid(inicio, i - inicio)), int(i + 1)};
}

TTrechoTexto TrechoDescricao(const QString& texto) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && BrancoSimples(texto.at(i))) ++i;
    const qsizetype inicio = i;
    static const QString kQuatro(4, QLatin1Char(' '));
    qsizetype fim = texto.indexOf(kQuatro, inicio);
    if (fim < 0) fim = n;
    return {Rotinasgerais::Trim(texto.mid(inicio, fim - inicio)), int(fim + 1)};
}

int SeparaTrechosLinha(const QString& linha, QStringList& lista) {
    lista.clear();
    qsizetype p = 1;
    for (int k = 1; k <= kTrechos; ++k) {
        const QString resto = p <= linha.size() ? linha.mid(p - 1) : QString();
        const TTrechoTexto t = k == kTrechoDescricao ? TrechoDescricao(resto) : TrechoNumerico(resto);
        lista << t.Texto;
        p += t.Avanco;
    }
    return int(lista.size());
}

QString LinhaAlinhada(const QString& linhaNumerada) {
    QStringList t;
    SeparaTrechosLinha(linhaNumerada, t);
    QString r;
    r.reserve(kLarguraAlinhada);
    const QChar b(QLatin1Char(' '));
    for (int k = 0; k < kTrechos; ++k) {
        if (k == kTrechoDescricao - 1) {
            r += QStringLiteral("  ");
            r += Rotinasgerais::CompletaDireita(t.at(k), 65, b);
        } else {
            r += Rotinasgerais::CompletaEsquerda(t.at(k), 15, b);
        }
    }
    return r;
}

// ========================================================== substitution list

namespace {

const QString kSeparadorPar = QStringLiteral("<-->");

// "text<-->substitute": the substitute takes the rest of the line, a
// "<-->" in it too, and may be empty; a line without "<-->" is no pair,
// skipped; each as long as a list item of the
// window shows whole, so that the pairs taken back from the lists are the
// ones read. A text of blanks alone is a text to replace (the window's own
// "     " for " "): only an empty one is refused, as the window refuses it.
const text::LeiauteRegistros& LeiauteLista() {
    static const text::LeiauteRegistros l = [] {
        text::LeiauteRegistros r;
        r.separadorLongo = kSeparadorPar;
        r.restoNoUltimo = true;
        r.todosOsSeparadores = true;
        r.minimo = 2;
        r.curtasIgnoradas = true;
        r.campos = {text::CampoTexto(QStringLiteral("TEXTO"), text::kLarguraDaLinhaNaJanela, true),
                    text::CampoTexto(QStringLiteral("SUBSTITUTO"), text::kLarguraDaLinhaNaJanela, true)};
        return r;
    }();
    return l;
}

// The list in the list of imports of delimited files, as the window reads it.
const bool kImportacaoLista = text::RegistraImportacao({
    .nome = QStringLiteral("VORN: lista de substituição de textos"),
    .leiaute = LeiauteLista(),
    .linhaBoa = "CAF\xC9<-->CAFE",
    .gravadoBom = QStringLiteral("CAFÉ|CAFE"),
    .importa = text::ImportaRecusando<Rotinasgerais::Erro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            const ListaSubstituicao lida = LeListaSubstituicao(arquivo);
            r.aceito = true;
            r.mensagem = QString::number(lida.pares.size()) + QStringLiteral(" par(es) lido(s)") +
                         (lida.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lida.aviso);
            for (const ParSubstituicao& p : lida.pares) r.gravados << p.first + QLatin1Char('|') + p.second;
        },
        [](const Rotinasgerais::Erro& e) { return e.message(); }),
});

}  // namespace

QString LinhaListaSubstituicao(const ParSubstituicao& par) { return par.first + kSeparadorPar + par.second; }

ListaSubstituicao LeListaSubstituicao(const QString& arquivo) {
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(arquivo, LeiauteLista(), lido, &erro))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido: ") + erro);
    QStringList recusas = lido.Recusas;
    for (const text::Registro& l : std::as_const(lido.Registros))
        if (l.Texto(0).isEmpty())
            recusas << QStringLiteral("linha ") + QString::number(l.Linha()) + QStringLiteral(": campo 1 (") +
                           LeiauteLista().campos.constFirst().nome + QStringLiteral("): vazio");
    if (!recusas.isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não lido, nenhum par tomado:\n") +
                                  text::ResumoRecusas(recusas));
    ListaSubstituicao r;
    for (const text::Registro& l : std::as_const(lido.Registros)) r.pares.append({l.Texto(0), l.Texto(1)});
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return r;
}

void GravaListaSubstituicao(const QString& arquivo, const QList<ParSubstituicao>& pares) {
    QStringList linhas;
    for (const ParSubstituicao& p : pares) linhas << LinhaListaSubstituicao(p);
    Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
}

// =================================================================== settings

QString LeIniRelatTxt(ini::IniFile& ini, const QString& secao, const QString& chave, const QString& padrao) {
    return ini.ReadString(secao, chave, padrao);
}

void GravaIniRelatTxt(ini::IniFile& ini, const QString& secao, const QString& chave, const QString& valor) {
    ini.WriteString(secao, chave, valor);
}

QString LeIniArqOrigem(ini::IniFile& ini) {
    return LeIniRelatTxt(ini, kSecao, QStringLiteral("ARQUIVO ORIGEM"), kPadraoArquivo);
}
QString LeIniArqDestino(ini::IniFile& ini) {
    return LeIniRelatTxt(ini, kSecao, QStringLiteral("ARQUIVO DESTINO"), kPadraoArquivo);
}
void GravaIniArqOrigem(ini::IniFile& ini, const QString& arquivo) {
    GravaIniRelatTxt(ini, kSecao, QStringLiteral("ARQUIVO ORIGEM"), arquivo);
}
void GravaIniArqDestino(ini::IniFile& ini, const QString& arquivo) {
    GravaIniRelatTxt(ini, kSecao, QStringLiteral("ARQUIVO DESTINO"), arquivo);
}

MarcasRelatorio LeMarcasRelatorio(ini::IniFile& ini) {
    return {LeIniRelatTxt(ini, kSecao, QStringLiteral("MARCA_SECRETARIA"), QString()),
            LeIniRelatTxt(ini, kSecao, QStringLiteral("MARCA_UNIDADES"), QString()),
            LeIniRelatTxt(ini, kSecao, QStringLiteral("MARCA_SISTEMA"), QString())};
}

namespace {
// The program's settings file; without one (a routine called before the main
// window made it), the file itself, read and written at once.
template <class F>
auto ComIni(F f) {
    if (IniAplicacao) return f(*IniAplicacao);
    ini::IniFile arquivo(NomeArquivoIniAplicacao());
    return f(arquivo);
}
}  // namespace

QString LeIniArqOrigem() {
    return ComIni([](ini::IniFile& i) { return LeIniArqOrigem(i); });
}
QString LeIniArqDestino() {
    return ComIni([](ini::IniFile& i) { return LeIniArqDestino(i); });
}
void GravaIniArqOrigem(const QString& arquivo) {
    ComIni([&](ini::IniFile& i) { GravaIniArqOrigem(i, arquivo); });
}
void GravaIniArqDestino(const QString& arquivo) {
    ComIni([&](ini::IniFile& i) { GravaIniArqDestino(i, arquivo); });
}
MarcasRelatorio LeMarcasRelatorio() {
    return ComIni([](ini::IniFile& i) { return LeMarcasRelatorio(i); });
}

}  // namespace vorn
