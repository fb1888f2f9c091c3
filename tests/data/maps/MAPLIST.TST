 39 ,Default view centre  DEFAULT
 77 ,longitude
 300 ,range in miles
 0 ,!ZORV1<abcdefghijklmno
Maps of the test area.
* BEGIN * is not this line
* BEGIN *
USA,39,96,2048,The whole country
*BALT,39.3,76.6,16,Baltimore (not used)
CHESBAY,38.9,76.4,64,  Chesapeake bay, both shores

LONGNAMEFILE123.MAP,38,77,32
